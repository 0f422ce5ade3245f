/*
 * Builds the three option pages and connects their rows to the display settings. `Build` must run
 * first: it binds the rows and makes the focus group that showing, hiding and input all use. Each
 * time a page is shown, the old focus is dropped, values or items are refreshed, and by pad the
 * first item takes the focus. Input then goes to the group, which moves the focus, or to the
 * focused row, whose handler passes the new value to the settings.
 */
#include "runlogic/ui/screens/pause/option_screens.h"

#include "engine/graphics/screen.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/pause/option_widgets.h"
#include "runlogic/ui/screens/pause/pause_texts.h"

namespace pebblor {
namespace {

struct Control {
  std::string_view labelKey;
  /// The text of the keyboard's or the mouse's binding.
  std::string_view keysKey;
  // `None` leaves the row without an icon in gamepad play.
  InputActionId gamepadAction;
};

// Entry i fills `controlRows[i]`, so the order here has to match the order of the rows in that
// list.
constexpr Control kControls[GameOptionsScreen::kControlCount] = {
    {"ControlViewBoard", "ControlKeysViewBoard", InputActionId::StickUp},
    {"ControlScreenLeft", "ControlKeysScreenLeft", InputActionId::StickLeft},
    {"ControlViewLineup", "ControlKeysViewLineup", InputActionId::StickDown},
    {"ControlScreenRight", "ControlKeysScreenRight", InputActionId::StickRight},
    {"ControlPause", "ControlKeysPause", InputActionId::Pause},
    {"ControlShowDetails", "ControlKeysShowDetails", InputActionId::None},
    {"ControlSwitchTab", "ControlKeysSwitchTab", InputActionId::PadSwitchTab},
    {"ControlPutDown", "ControlKeysPutDown", InputActionId::None},
};

// Gives an empty string for a key without a row in the table, so callers need no check of their
// own.
std::string TextOf(std::string_view key) {
  const Ref<UiText> row = UiTextTable::Get(key);
  return row ? row->text : std::string();
}

// Only stores the setter; nothing is applied until an entry is selected. Binding therefore comes
// before `SetIndex`, or the first selection would not reach the settings. The setter receives the
// entry's index, not its place in the list.
void BindRow(Ref<OptionRow> row, std::string_view labelKey, void (DisplaySettings::*set)(int)) {
  row->Init();
  row->SetLabelKey(labelKey);
  row->onChanged = Unowned([set](const OptionEntry& entry) { ((*DisplaySettings::Instance()).*set)(entry.index); });
}

void BindRow(Ref<VolumeRow> row, VolumeChannel channel, void (DisplaySettings::*set)(float)) {
  row->Init();
  row->onChanged = {DisplaySettings::Instance(), set};
  row->SetChannelLabel(channel);
  // `NarrowLabel` takes its reduction off at each call, so a row should be bound once.
  if (channel != VolumeChannel::Master) row->NarrowLabel();
}

// The entry indexes are the stored option values themselves, so the setting can serve as the index
// directly. Selecting it also calls the row's setter with the value just read.
void OfferOnAndOff(Ref<OptionRow> row, int option) {
  row->SetEntries({{std::string(pause_texts::kOn), SettingsData::kOptionOn},
                   {std::string(pause_texts::kOff), SettingsData::kOptionOff}});
  row->SetIndex(option);
}

}  // namespace

void OptionsScreen::SetBackHandler(Callback<void()> handler) {
  // The lambda looks up `backHandler` when the button is used, so assigning the handler on the
  // next line is early enough. The Back action calls the same handler directly, without the
  // button's click sound.
  backButton->SetAction({this, [this] { backHandler(); }}, BackClickVolume());
  backHandler = handler;
}

// The pages call this first and fill the group and set the focus afterwards; the other way round,
// the new focus would be dropped again.
void OptionsScreen::OnShown() {
  SetActiveIfChanged(true);
  DropFocus();
}

void OptionsScreen::Hide() {
  SetActiveIfChanged(false);
  DropFocus();
}

// Returns true for all actions, including those it does nothing with. Apart from submit, releases
// stop at the check below.
bool OptionsScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // The rows take no submit; a button among them does, and its release ends the hold of one that must be held.
  if (id == InputActionId::Submit) {
    selection->Submit(pressed);
    return true;
  }
  if (!pressed) return true;
  switch (id) {
    case InputActionId::Back: backHandler(); break;
    case InputActionId::Up:
    case InputActionId::Down: selection->Navigate(DirectionOf(id)); break;
    case InputActionId::Left:
    case InputActionId::Right: SendToFocusedRow(id, value, pressed, amount); break;
    default: break;
  }
  return true;
}

void OptionsScreen::BuildFrame() {
  backButton->button->SetLabelKey(pause_texts::kBack);
  selection = New<SelectionGroup>();
  // One column without wrapping: up on the first item and down on the last do not jump to the
  // other end.
  selection->Configure({.wrap = false, .columns = 1});
}

void OptionsScreen::FocusFirstByPad() {
  // The pointer needs no mark until it moves, but by pad no row would look focused until a press of up or down:
  // the first row takes the focus as the page opens.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
}

void OptionsScreen::SendToFocusedRow(InputActionId id, Vec2 value, bool pressed, float amount) {
  // The cast gives null when the focused item is a button, so left and right do nothing there.
  if (const auto row = selection->GetCurrent().As<SettingRow>()) row->HandleInput(id, value, pressed, amount);
}

void OptionsScreen::DropFocus() {
  selection->ClearSelection();
  selection->ForgetSelection();
}

void GameOptionsScreen::Build() {
  languageRow->Init();
  languageRow->SetLabelKey(pause_texts::kLanguage);
  // Offers the first two names only. They are raw, so each language is written in its own way
  // whatever language the game runs in.
  languageRow->SetEntries({{std::string(kLanguageNames[0]), 0, true}, {std::string(kLanguageNames[1]), 1, true}});
  languageRow->onChanged = {this, &GameOptionsScreen::OnLanguageChosen};
  // Runs `OnLanguageChosen` at once, which also settles whether the restart notice shows when the
  // page first opens.
  languageRow->SetIndex(DisplaySettings::Instance()->settings->languageIndex);

  // The smaller count bounds the loop, so neither a short list of rows nor a long one reads past
  // an end.
  for (int i = 0; i < std::min(controlRows.Count(), kControlCount); ++i) {
    const Ref<OptionRow> row = controlRows[i];
    row->Init();
    row->SetLabelKey(kControls[i].labelKey);
    row->SetValueText(TextOf(kControls[i].keysKey));
    row->SetPrompt(kControls[i].gamepadAction);
    // Has to follow `Init`, which hides the prompt; subscribing shows it again if a gamepad is in
    // use.
    row->SubscribeSchemeChanges();
    row->NarrowLabel();
    row->HideArrows();
  }
  BuildFrame();
  selection->Add(languageRow);
}

void GameOptionsScreen::OnShown() {
  OptionsScreen::OnShown();
  SelectionGroup::Items items{languageRow};
  // The language row alone takes the focus on this page, and a pad could not reach the erasing of the saves below
  // the controls: it follows the row, where it stands on the page.
  if (eraseSavesButton && eraseSavesButton->GetGameObject()->ActiveInHierarchy()) items.Add(eraseSavesButton);
  selection->SetItems(items);
  FocusFirstByPad();
}

void GameOptionsScreen::OnLanguageChosen(const OptionEntry& entry) {
  DisplaySettings::Instance()->SetLanguage(entry.index);
  // Compares with the language held by the game manager, not with the previous choice. If that is
  // 1, choosing 0 shows the notice and stepping back to 1 hides it.
  if (entry.index == GameManager::Instance()->languageIndex) {
    languageRow->HideNotice();
  } else {
    languageRow->SetNotice(TextOf(pause_texts::kRestartNotice), /*raw=*/true);
  }
}

void DisplayOptionsScreen::Build() {
  const auto settings = DisplaySettings::Instance()->settings;
  // This row gets its entries only in `OnShown`, so no size is selected or applied here.
  BindRow(resolutionRow, pause_texts::kResolution, &DisplaySettings::SetResolution);
  BindRow(windowModeRow, pause_texts::kWindowMode, &DisplaySettings::SetFullScreen);
  windowModeRow->SetEntries({{std::string(pause_texts::kFullScreen), SettingsData::kOptionOn},
                             {std::string(pause_texts::kWindowed), SettingsData::kOptionOff}});
  windowModeRow->SetIndex(settings->fullScreenOption);
  // A window size given at the start outweighs the setting, which waits for a start without it.
  if (Screen::IsSizeFixed()) windowModeRow->SetNotice(TextOf(pause_texts::kWindowKeptNotice), /*raw=*/true);
  BindRow(verticalSyncRow, pause_texts::kVSync, &DisplaySettings::SetVSync);
  BindRow(rendererFeatureRow, pause_texts::kScreenEffect, &DisplaySettings::SetScreenEffect);
  BindRow(screenShakeRow, pause_texts::kScreenShake, &DisplaySettings::SetScreenShake);
  OfferOnAndOff(verticalSyncRow, settings->vSyncOption);
  OfferOnAndOff(rendererFeatureRow, settings->screenEffectOption);
  OfferOnAndOff(screenShakeRow, settings->screenShakeOption);
  BuildFrame();
}

void DisplayOptionsScreen::OnShown() {
  OptionsScreen::OnShown();
  const auto display = DisplaySettings::Instance();
  List<OptionEntry> sizes;
  for (const Resolution& size : display->resolutions) {
    // `Count()` is read before the entry is added, so the indexes run 0, 1, 2 and match the places
    // in `resolutions`.
    sizes.Add({fmt::format("{} x {}", size.width, size.height), sizes.Count(), true});
  }
  resolutionRow->SetEntries(sizes);
  // Looks the index up in the entries, so the new list must be set first. A match is also
  // reported, which calls `SetResolution` on each showing.
  resolutionRow->SetIndex(display->GetResolutionIndex());
  selection->SetItems({resolutionRow, windowModeRow, verticalSyncRow, rendererFeatureRow, screenShakeRow});
  FocusFirstByPad();
}

void AudioOptionsScreen::Build() {
  BindRow(masterRow, VolumeChannel::Master, &DisplaySettings::SetMasterVolume);
  BindRow(musicRow, VolumeChannel::Music, &DisplaySettings::SetMusicVolume);
  BindRow(effectsRow, VolumeChannel::Effects, &DisplaySettings::SetEffectsVolume);
  BindRow(voicesRow, VolumeChannel::Voices, &DisplaySettings::SetChannel3Volume);
  BuildFrame();
  // The items stay the same for the life of the page, so they are set once, after `BuildFrame` has
  // made the group.
  selection->SetItems({masterRow, musicRow, effectsRow, voicesRow});
}

void AudioOptionsScreen::OnShown() {
  OptionsScreen::OnShown();
  const auto settings = DisplaySettings::Instance()->settings;
  // `SetValue` reports even an unchanged volume, so showing the page applies all four again.
  masterRow->SetValue(settings->masterVolume);
  musicRow->SetValue(settings->musicVolume);
  effectsRow->SetValue(settings->effectsVolume);
  voicesRow->SetValue(settings->channel3Volume);
  FocusFirstByPad();
}

bool AudioOptionsScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Stick movement comes without `pressed`, and the base class drops such input, so it is sent to
  // the focused slider first.
  if (!pressed && id == InputActionId::SecondaryStick) SendToFocusedRow(id, value, pressed, amount);
  return OptionsScreen::OnInput(id, value, pressed, amount);
}

}  // namespace pebblor
