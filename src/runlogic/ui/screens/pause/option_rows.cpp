/*
 * Turns clicks and left or right presses into changes of a setting. In an options row both paths
 * meet in the arrow buttons, which step the index, look up its entry, show its text and report it
 * through `onChanged`. A volume row leaves the value to its slider and passes the slider's changes
 * on. Both need `Init` before use, and an options row needs its handler and entries before the
 * first `SetIndex`, because that call already reports.
 */
#include "runlogic/ui/screens/pause/option_rows.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/pause/pause_texts.h"

namespace pebblor {
namespace {

constexpr float kArrowClickVolume = 0.7f;
/// Above zero, because the mixer takes its logarithm.
constexpr float kLowestVolume = 0.001f;
constexpr float kVolumeStep = 0.05f;

// Names that read the same in any language, such as "1280 x 720", come raw; words to be translated
// come as keys.
void ShowText(Ref<LocalizedLabel> label, std::string_view text, bool raw) {
  if (raw) {
    label->SetText(std::string(text));
  } else {
    label->SetKey(text);
  }
}

// The action is set first and the sound added after it, so both run on one click, the action
// before the sound.
void BindClick(Ref<UiButton> button, Callback<void()> action, float volume) {
  button->SetClickHandler(action);
  button->AddClickHandler(Unowned([volume] { PlayEffect(sounds::kClick, volume); }));
}

}  // namespace

// Takes the reduction off the present width, so each further call narrows again: with 20, a width
// of 200 becomes 180, then 160.
void SettingRow::NarrowLabel() {
  const auto rect = label->GetRectTransform();
  rect->SetSizeDelta(rect->SizeDelta() - Vec2(labelWidthReduction, 0));
}

void SettingRow::SetFocusMarker(bool on) {
  if (focusMarker) focusMarker->SetActive(on);
}

void OptionRow::Init() {
  BindClick(leftButton, {this, &OptionRow::Previous}, kArrowClickVolume);
  BindClick(rightButton, {this, &OptionRow::Next}, kArrowClickVolume);
  HideNotice();
  SetFocusMarker(false);
  prompt->SetActiveIfChanged(false);
}

void OptionRow::OnDestroy() {
  // The subscription names this row as its target, so it must not outlive the row.
  if (subscribed) UnsubscribeSchemeChanges();
}

// Goes through the arrow's click instead of calling the step itself, so that keys and pad get the
// same action and sound as the pointer. Releases and other actions are left to the caller.
bool OptionRow::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed || (id != InputActionId::Left && id != InputActionId::Right)) return false;
  (id == InputActionId::Left ? leftButton : rightButton)->Click();
  return true;
}

void OptionRow::SetLabelKey(std::string_view key) { label->SetKey(key); }

// Searches by the entry's own index, not by its place in the list. If two entries share an index,
// the first is found.
std::optional<OptionEntry> OptionRow::FindEntry(int index) const {
  for (const OptionEntry& entry : entries) {
    if (entry.index == index) return entry;
  }
  return std::nullopt;
}

// Keeps the index even if no entry has it; the text then stays and nothing is reported. A known
// index is reported even when it equals the old one, so setting up a row also applies its value.
void OptionRow::SetIndex(int index) {
  currentIndex = index;
  if (const auto entry = FindEntry(index)) Select(*entry);
}

void OptionRow::Select(const OptionEntry& entry) {
  ShowText(valueLabel, entry.text, entry.raw);
  onChanged(entry);
}

// Past the end wraps, not only at it, so that a row left at an index that no entry carries steps back into its list.
void OptionRow::Next() { SetIndex(currentIndex + 1 >= entries.Count() ? 0 : currentIndex + 1); }

// With three entries, 0 steps to 2. Stepping reaches all entries only if their indexes run from 0
// without gaps.
void OptionRow::Previous() { SetIndex(currentIndex > 0 ? currentIndex - 1 : entries.Count() - 1); }

void OptionRow::SetValueText(std::string text) { valueLabel->SetText(std::move(text)); }

void OptionRow::SetNotice(std::string_view text, bool raw) {
  ShowText(noticeLabel, text, raw);
  noticeLabel->SetActiveIfChanged(true);
}

void OptionRow::HideNotice() { noticeLabel->SetActiveIfChanged(false); }

void OptionRow::SetPrompt(InputActionId id) {
  if (id == InputActionId::None) {
    prompt->SetIconEnabled(false);
  } else {
    prompt->SetAction(id);
  }
}

void OptionRow::HideArrows() {
  leftButton->SetActiveIfChanged(false);
  rightButton->SetActiveIfChanged(false);
}

void OptionRow::SubscribeSchemeChanges() {
  Log::Debug("{} follows the control scheme", Name());
  const auto input = InputManager::Instance();
  input->controlSchemeChanged.Add({this, &OptionRow::OnSchemeChanged});
  subscribed = true;
  // Brings the row in line with the scheme in use now, without waiting for the next change.
  OnSchemeChanged(input->CurrentScheme());
}

void OptionRow::UnsubscribeSchemeChanges() {
  Log::Debug("{} stops following the control scheme", Name());
  InputManager::Instance()->controlSchemeChanged.Remove({this, &OptionRow::OnSchemeChanged});
  subscribed = false;
}

void OptionRow::OnSchemeChanged(ControlScheme scheme) {
  const bool gamepad = scheme == ControlScheme::Gamepad;
  valueLabel->SetActiveIfChanged(!gamepad);
  prompt->SetActiveIfChanged(gamepad);
}

void VolumeRow::Init() {
  // The lambda reads `onChanged` when the slider moves, so the handler may be assigned after
  // `Init`.
  slider->onValueChanged.Add({this, [this](float volume) { onChanged(volume); }});
  SetFocusMarker(false);
}

bool VolumeRow::HandleInput(InputActionId id, Vec2 value, bool pressed, float) {
  if (!pressed) {
    // Unscaled, because the game's time stands still while it is paused.
    if (id == InputActionId::SecondaryStick) slider->SetValue(slider->Value() + value.x * Time::UnscaledDeltaTime());
    return false;
  }
  if (id != InputActionId::Left && id != InputActionId::Right) return false;
  slider->SetValue(slider->Value() + (id == InputActionId::Left ? -kVolumeStep : kVolumeStep));
  return true;
}

void VolumeRow::SetChannelLabel(VolumeChannel channel) {
  // The key ends in the enumerator's name, so renaming a channel also changes the text that is
  // looked up.
  label->SetKey(std::string(pause_texts::kVolumePrefix) + EnumName(channel));
}

void VolumeRow::SetValue(float volume) {
  // The limits come before the value, so that the new volume is measured against them.
  slider->minValue = kLowestVolume;
  slider->maxValue = 1;
  const float before = slider->Value();
  slider->SetValue(volume);
  // The slider tells only of a change; a page that shows the stored volume applies it all the same.
  if (slider->Value() == before) onChanged(before);
}

void SelectableButton::SetSelected(bool selected) {
  button->SetSelected(selected);
  // The release of submit goes to the button that has the focus then: a hold left behind would end by itself.
  if (!selected && hold) hold->Release();
}

// A plain button gets press and release alike. With `hold`, the press starts the hold and the
// release ends it.
void SelectableButton::Submit(bool pressed) {
  if (!hold) return button->Submit(pressed);
  if (pressed) {
    hold->Press();
  } else {
    hold->Release();
  }
}

void SelectableButton::SetScale(float factor) { CachedTransform()->SetLocalScale(Vec3(factor)); }

void SelectableButton::PlaySelectSound() { PlayEffect(sounds::kSelect); }

// The way the action is started is chosen here, so `hold` has to be assigned before this call.
void SelectableButton::SetAction(Callback<void()> action, float clickVolume) {
  if (!hold) return BindClick(button, action, clickVolume);
  button->ClearClickHandlers();
  hold->SetCompletedCallback(Unowned([action, clickVolume] {
    PlayEffect(sounds::kClick, clickVolume);
    action();
  }));
}

}  // namespace pebblor
