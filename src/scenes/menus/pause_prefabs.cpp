#include "scenes/menus/pause_prefabs.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/pause/pause_texts.h"
#include "scenes/compendium/compendium_prefabs.h"
#include "scenes/menus/menu_parts.h"

namespace pebblor {
namespace {

constexpr float kMainPageWidth = 560;
constexpr float kOptionsPageWidth = 900;
constexpr float kLabelWidth = 360;
constexpr float kValueWidth = 260;
constexpr float kArrowSize = 52;
constexpr float kMasterLabelOverhang = 20;
constexpr float kEraseClickVolume = 0.7f;

bool InMainMenu() { return Scenes::ActiveName() == scene_names::kMainMenu; }

Ref<SelectableButton> MenuButton(ui::Parent parent, Glyph glyph, ui::Look look = ui::Look::Secondary,
                                 std::string_view key = {}) {
  const auto button = ui::TextButton(parent, glyph, key, look);
  const auto item = button.Add<SelectableButton>();
  item->button = button;
  return item;
}

/// Acts only once it has been held down, by the pointer or by the pad's submit, as the main menu's give-up does: a
/// single stray click would end the run.
Ref<SelectableButton> HeldMenuButton(ui::Parent parent, Glyph glyph, ui::Look look, std::string_view key = {}) {
  const Ref<SelectableButton> item = MenuButton(parent, glyph, look, key);
  const Ref<HoldButton> hold = item->hold = item->GetGameObject()->AddComponent<HoldButton>();
  const float radius = item->GetGameObject()->GetComponent<Image>()->shape->radius;
  const auto fill = ui::Box(item, Color::kWhite.WithAlpha(0.5f), radius).Named("Fill").Fill();
  // Under the button's glyph and words.
  fill->GetTransform()->SetAsFirstSibling();
  fill->SetFillAmount(0);
  hold->fill = fill;
  // The hourglass that the main menu's held buttons show: without it a click that does nothing looks broken.
  hold->hint = Ref<GameObject>(ui::Icon(item, ui::kButtonGlyphSize, Glyph::Hourglass));
  AskForDangerHold(hold);
  return item;
}

/// A page's way back, which the pad's cancel presses too: the prompt tells a pad player so.
Ref<SelectableButton> BackButton(ui::Parent parent) {
  const Ref<SelectableButton> back = MenuButton(parent, Glyph::Back, ui::Look::Primary);
  ui::Prompt(back, InputActionId::Cancel);
  return back;
}

ui::Widget<Image> BarePage(ui::Parent parent, std::string_view name, float width) {
  return ui::Panel(parent, std::string(name)).Width(width).At(ui::Anchor::Center).Hidden();
}

ui::Widget<LocalizedLabel> PageTitle(ui::Parent page, std::string_view key) {
  return ui::Label(page, key, theme::kTitle).Centered();
}

ui::Widget<Image> Page(ui::Parent parent, std::string_view titleKey, float width) {
  const auto page = BarePage(parent, titleKey, width);
  PageTitle(page, titleKey);
  return page;
}

/// Fills `frame` with a line of name, arrows and value, and a notice under it.
Ref<OptionRow> FillOptionRow(const ui::Element& frame) {
  const auto row = frame.Frame()->GetGameObject()->AddComponent<OptionRow>();
  const auto line = ui::Row(frame);
  // A long name takes a second line rather than shrink below the names of the rows around it.
  row->label = ui::Label(line, {}, theme::kStrong).Width(kLabelWidth);
  ui::Spacer(line);
  row->leftButton = ui::IconButton(line, Glyph::ChevronLeft, ui::Look::Secondary, kArrowSize);
  const auto value = ui::Row(line, "Value").Width(kValueWidth).MinHeight(theme::kSmallIcon).Centered();
  row->valueLabel = ui::Label(value).OneLine();
  row->prompt = ui::Prompt(value, InputActionId::Submit);
  row->prompt->followDeviceChanges = false;
  row->rightButton = ui::IconButton(line, Glyph::ChevronRight, ui::Look::Secondary, kArrowSize);
  row->noticeLabel = ui::Label(frame, {}, theme::kCaption).Centered();
  return row;
}

Ref<OptionRow> BuildOptionRow(ui::Parent parent) {
  const auto card = ui::Card(parent, "Option").Pad({24, 10});
  const auto row = FillOptionRow(card);
  row->focusMarker = ui::FocusRing(card);
  return row;
}

Ref<VolumeRow> BuildVolumeRow(ui::Parent parent, float labelWidth = kLabelWidth) {
  const auto card = ui::RowCard(parent, "Volume").Pad({24, 14});
  const auto row = card.Add<VolumeRow>();
  row->label = ui::Label(card, {}, theme::kStrong).Width(labelWidth).OneLine();
  row->slider = ui::SliderBar(card, 1).Grow();
  row->focusMarker = ui::FocusRing(card);
  return row;
}

Ref<PauseMainPage> BuildMainPage(ui::Parent parent, Ref<PauseMenu> menu) {
  const auto panel = BarePage(parent, pause_texts::kPauseTitle, kMainPageWidth);
  const auto page = panel.Add<PauseMainPage>();
  page->title = PageTitle(panel, pause_texts::kPauseTitle);
  page->gameOptionsButton = MenuButton(panel, Glyph::Gamepad);
  page->displayOptionsButton = MenuButton(panel, Glyph::Screen);
  page->audioOptionsButton = MenuButton(panel, Glyph::Speaker);
  page->compendiumButton = MenuButton(panel, Glyph::Book);
  page->abandonRunButton = HeldMenuButton(panel, Glyph::Flag, ui::Look::Danger);
  page->quitToMainMenuButton = MenuButton(panel, Glyph::Home);
  page->keptNote = ui::Label(panel, {}, theme::kCaption).Centered();
  page->resumeButton = BackButton(panel);
  // On the page rather than in a corner of the screen, where it lay over the run's relics.
  GameManager::Instance()->versionLabel = ui::Text(panel, theme::kCaption).Centered();

  const auto quit = ui::TextButton(parent, Glyph::Door, pause_texts::kQuitGame, ui::Look::Secondary)
                        .At(ui::Anchor::Bottom, {0, theme::kGap});
  quit->AddClickHandler({menu, &PauseMenu::QuitGame});
  page->quitGameButton = quit.Add<SelectableButton>();
  page->quitGameButton->button = quit;
  return page;
}

Ref<GameOptionsScreen> BuildGameOptions(ui::Parent parent, Ref<PauseMenu> menu) {
  const auto panel = Page(parent, pause_texts::kGameOptions, kOptionsPageWidth);
  const auto page = panel.Add<GameOptionsScreen>();
  page->languageRow = BuildOptionRow(panel);
  const auto controls = ui::Well(panel, "Controls").Gap(theme::kSmallGap);
  for (int i = 0; i < GameOptionsScreen::kControlCount; ++i) {
    page->controlRows.Add(FillOptionRow(ui::Column(controls, "Control")));
  }
  // The table holds eight rows; the two keys that open the side panels are named below it, in the rows' own type: in a
  // caption's, the line read as a last row shrunk to fit.
  ui::Label(controls, pause_texts::kMoreControls).Centered();
  page->eraseSavesButton = HeldMenuButton(panel, Glyph::Cross, ui::Look::Danger, "OptionEraseSaves");
  page->eraseSavesButton->SetAction({menu, &PauseMenu::ResetAndQuit}, kEraseClickVolume);
  ShowWhile(panel, page->eraseSavesButton->GetGameObject(), &InMainMenu);
  page->backButton = BackButton(panel);
  return page;
}

Ref<DisplayOptionsScreen> BuildDisplayOptions(ui::Parent parent) {
  const auto panel = Page(parent, pause_texts::kDisplayOptions, kOptionsPageWidth);
  const auto page = panel.Add<DisplayOptionsScreen>();
  page->resolutionRow = BuildOptionRow(panel);
  page->windowModeRow = BuildOptionRow(panel);
  page->verticalSyncRow = BuildOptionRow(panel);
  page->rendererFeatureRow = BuildOptionRow(panel);
  page->screenShakeRow = BuildOptionRow(panel);
  page->backButton = BackButton(panel);
  return page;
}

Ref<AudioOptionsScreen> BuildAudioOptions(ui::Parent parent) {
  const auto panel = Page(parent, pause_texts::kAudioOptions, kOptionsPageWidth);
  const auto page = panel.Add<AudioOptionsScreen>();
  // The page narrows the other three labels, and the sliders should still line up.
  page->masterRow = BuildVolumeRow(panel, kLabelWidth - kMasterLabelOverhang);
  page->musicRow = BuildVolumeRow(panel);
  page->effectsRow = BuildVolumeRow(panel);
  page->voicesRow = BuildVolumeRow(panel);
  page->backButton = BackButton(panel);
  return page;
}

}  // namespace

Ref<PauseMenu> BuildPauseMenu() {
  const auto canvas = Canvas::CreateOnScreen("Pause menu", nullptr, theme::kMenuOrder);
  const auto menu = canvas->GetGameObject()->AddComponent<PauseMenu>();
  const auto root = ui::Layer(canvas, "Pause").Hidden();
  menu->root = root;
  menu->rootRectangle = root;
  menu->overlay = ui::Backdrop(root);
  menu->mainPage = BuildMainPage(root, menu);
  menu->gameOptionsPage = BuildGameOptions(root, menu);
  menu->displayOptionsPage = BuildDisplayOptions(root);
  menu->audioOptionsPage = BuildAudioOptions(root);
  menu->compendium = BuildCompendiumMenu();
  return menu;
}

}  // namespace pebblor
