// What the scripted player looks at on the title menu before its run: the options, the book and the save slots; and
// how it gives a saved run up there.

#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/title/main_menu.h"
#include "runlogic/ui/screens/title/menu_row.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "runlogic/ui/screens/title/save_slot_widget.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Each visit comes up for one seed in this many, the credits' share of seeds left out.
constexpr int kVisitOdds = 8;
enum class Visit { Options = 1, Book = 2, Slots = 3 };
/// On one seed in two of the options' and the slots' visits, those of these remainders, the pad player too steps
/// through an option, and either player deletes a second profile; the seeds of the other remainder keep the visits
/// that they made before.
constexpr int kDeeperVisitOdds = 2 * kVisitOdds;
constexpr int kPadOptionsRemainder = static_cast<int>(Visit::Options) + kVisitOdds;
constexpr int kSpareSlotRemainder = static_cast<int>(Visit::Slots) + kVisitOdds;

/// A player who quits to the menu gives the saved run up there on seeds of this remainder, which the visits and the
/// looks aside in a fight leave alone, once it has reached this level.
constexpr int kGiveUpRemainder = 7;
constexpr int kGiveUpLevel = 16;
/// The give-up button takes a hold of two seconds; the player holds a little longer.
constexpr float kGiveUpHoldSeconds = 2.5f;
/// So does a save slot's delete button.
constexpr float kDeleteHoldSeconds = SaveSlotWidget::kDeleteHoldSeconds + 0.5f;

/// How long the menus take to come up or go.
constexpr float kSettleSeconds = 1;
constexpr float kMostSecondsToSettle = 4;
/// More than an options page has rows.
constexpr int kMostRowMoves = 12;

std::string KeyOfLabel(Ref<UiButton> button) {
  const auto label = button->GetComponentInChildren<LocalizedLabel>();
  return label ? label->key : std::string();
}

/// The button on show under the label of this key.
Ref<UiButton> ButtonLabelled(std::string_view key) {
  return FindObjectsOfType<UiButton>().Find([key](Ref<UiButton> button) {
    return button->GetGameObject()->ActiveInHierarchy() && KeyOfLabel(button) == key && IsReachable(button);
  });
}

Ref<MenuRowButton> MenuRowLabelled(std::string_view key) {
  return FindObjectsOfType<MenuRowButton>().Find([key](Ref<MenuRowButton> row) {
    return row->GetGameObject()->ActiveInHierarchy() && KeyOfLabel(row->button) == key && IsReachable(row);
  });
}

/// As the rest of the player, these visits say what they do on the error stream with PEBBLOR_AUTOPLAY_TRACE set.
bool Traces() { return std::getenv("PEBBLOR_AUTOPLAY_TRACE") != nullptr; }

bool MenuIsBack() {
  const auto menu = FindObjectOfType<MainMenu>();
  return menu && menu->GetGameObject()->ActiveInHierarchy();
}

}  // namespace

void ScriptedPlayer::MaybeLookAround() {
  // As with the credits: drawn from the seed, so that the hands' draws in the run stay as they were. By pad only the
  // save slots are visited.
  if (style.gamepad) {
    if (static_cast<Visit>(seed % kVisitOdds) == Visit::Slots) VisitSlotsByPad();
    if (seed % kDeeperVisitOdds == kPadOptionsRemainder) VisitOptionsByPad();
    return;
  }
  switch (static_cast<Visit>(seed % kVisitOdds)) {
    case Visit::Options: return VisitOptions();
    case Visit::Book: return VisitBook();
    case Visit::Slots: return VisitSlots();
  }
}

bool ScriptedPlayer::MeansToGiveUpSavedRun(int level) {
  return !gaveUpSavedRun && !style.monkey && seed % kVisitOdds == kGiveUpRemainder && level >= kGiveUpLevel;
}

void ScriptedPlayer::GiveUpSavedRun() {
  gaveUpSavedRun = true;
  AwaitMenu();
  const auto menu = FindObjectOfType<MainMenu>();
  if (!MenuRowLabelled("MenuContinue") || !IsReachable(menu->abandonButton)) {
    Log::Error("The menu offered no saved run to give up, after a quit in the middle of one");
    return;
  }
  // The pad holds the give-up button by its alternate button, which the button's prompt shows.
  if (style.gamepad) {
    HoldAction(static_cast<int>(InputActionId::Alternate), kGiveUpHoldSeconds);
  } else {
    HoldAt(ScreenPointOf(menu->abandonButton), kGiveUpHoldSeconds);
  }
  Wait(kSettleSeconds);
  if (MenuRowLabelled("MenuContinue") || !MenuRowLabelled("MenuNewGame") || SaveManager::GetSavedRun())
    Log::Error("Holding the give-up button left the saved run on the menu");
}

bool ScriptedPlayer::ClickUntil(Ref<Component> target, const std::function<bool()>& done, std::string_view what) {
  if (!target) {
    Log::Error("A visit found no {}", what);
    return false;
  }
  Click(target->GetTransform());
  const float start = Time::UnscaledNow();
  while (!done() && Time::UnscaledNow() - start < kMostSecondsToSettle) Step();
  if (!done()) Log::Error("A visit: {} did nothing", what);
  return done();
}

void ScriptedPlayer::VisitOptions() {
  const auto pause = FindObjectOfType<PauseMenu>();
  const auto showing = [pause](Ref<UiScreen> page) {
    return [pause, page] { return pause->root->ActiveSelf() && pause->CurrentScreen() == page; };
  };
  const auto row = MenuRowLabelled("MenuOptions");
  if (!row || !ClickUntil(row, showing(pause->mainPage), "options row")) return;
  Wait(kSettleSeconds);
  const Ref<DisplayOptionsScreen> display = pause->displayOptionsPage;
  if (!ClickUntil(ButtonLabelled("PauseDisplayOptions"), showing(display), "display options button")) return;
  // Screen shake is the one setting whose change a run without a window cannot feel; it is set back at once.
  const auto shake = [] { return DisplaySettings::Instance()->settings->screenShakeOption; };
  const int before = shake();
  ClickUntil(display->screenShakeRow->rightButton, [&] { return shake() != before; }, "screen shake's right arrow");
  ClickUntil(display->screenShakeRow->leftButton, [&] { return shake() == before; }, "screen shake's left arrow");
  if (!ClickUntil(display->backButton->button, showing(pause->mainPage), "display options' back button")) return;
  if (!ClickUntil(ButtonLabelled("PauseAudioOptions"), showing(pause->audioOptionsPage), "audio options button"))
    return;
  PressKey(Key::Escape);
  Wait(kSettleSeconds);
  if (pause->CurrentScreen() != pause->mainPage) Log::Error("The back key did not lead from the audio options home");
  // Another language is taken at the next start, which the row says; stepping back takes the notice away.
  const Ref<GameOptionsScreen> game = pause->gameOptionsPage;
  if (!ClickUntil(ButtonLabelled("PauseGameOptions"), showing(game), "game options button")) return;
  const auto notice = [row = game->languageRow] { return row->noticeLabel->GetGameObject()->ActiveSelf(); };
  ClickUntil(game->languageRow->rightButton, notice, "the language's right arrow");
  ClickUntil(game->languageRow->leftButton, [&] { return !notice(); }, "the language's left arrow");
  if (DisplaySettings::Instance()->settings->languageIndex != GameManager::Instance()->languageIndex)
    Log::Error("Stepping the language there and back left another language chosen");
  if (!ClickUntil(game->backButton->button, showing(pause->mainPage), "game options' back button")) return;
  ClickUntil(
      ButtonLabelled("PauseBack"), [pause] { return !pause->root->ActiveSelf() && MenuIsBack(); },
      "options' back button");
  AwaitMenu();
}

void ScriptedPlayer::VisitOptionsByPad() {
  const auto pause = FindObjectOfType<PauseMenu>();
  const auto showing = [pause](Ref<UiScreen> page) {
    return pause->root->ActiveSelf() && pause->CurrentScreen() == page;
  };
  const auto pressAndSettle = [this](InputActionId id) {
    PressAction(static_cast<int>(id));
    Wait(kSettleSeconds);
  };
  const auto row = MenuRowLabelled("MenuOptions");
  if (!row || !SteerFocusTo(row->GetTransform())) {
    Log::Error("The pad's focus did not reach the title's options row");
    return;
  }
  pressAndSettle(InputActionId::Submit);
  const auto displayButton = ButtonLabelled("PauseDisplayOptions");
  if (!showing(pause->mainPage) || !displayButton || !SteerFocusTo(displayButton->GetTransform())) {
    Log::Error("The pad did not open the options on a page whose focus reaches the display options");
    return;
  }
  pressAndSettle(InputActionId::Submit);
  const Ref<DisplayOptionsScreen> display = pause->displayOptionsPage;
  // The page opens with its first row focused, and the focus goes down the rows to the screen shake; a row shows the
  // focus by its marker, and a press across would change it, so the rows are walked down alone.
  const Ref<OptionRow> shakeRow = display->screenShakeRow;
  for (int move = 0; move < kMostRowMoves && showing(display) && !shakeRow->focusMarker->ActiveSelf(); ++move)
    PressAction(static_cast<int>(InputActionId::Down));
  if (!showing(display) || !shakeRow->focusMarker->ActiveSelf()) {
    Log::Error("The pad did not open the display options with a focus that reaches the screen shake row");
    return;
  }
  // Right and left on the focused row step its setting on and back, as its arrows do.
  const auto shake = [] { return DisplaySettings::Instance()->settings->screenShakeOption; };
  const int before = shake();
  pressAndSettle(InputActionId::Right);
  if (shake() == before) Log::Error("Right on the focused screen shake row did not change the setting");
  ShootVisit("option-stepped-by-pad");
  pressAndSettle(InputActionId::Left);
  if (shake() != before) Log::Error("Left on the focused screen shake row did not set the setting back");
  // The back button leads a page up, and from the first page back to the title.
  pressAndSettle(InputActionId::Cancel);
  if (!showing(pause->mainPage)) Log::Error("The pad's back button did not lead from the display options home");
  pressAndSettle(InputActionId::Cancel);
  if (pause->root->ActiveSelf() || !MenuIsBack()) Log::Error("The pad's back button did not close the options");
  AwaitMenu();
}

std::optional<int> ScriptedPlayer::PrepareSpareSlot() {
  if (seed % kDeeperVisitOdds != kSpareSlotRemainder) return std::nullopt;
  const List<Ref<SaveData>> saves = SaveManager::LoadAllSlots();
  for (int slot = 1; slot <= saves.Count(); ++slot) {
    if (slot == SaveManager::currentSlot || saves[slot - 1]) continue;
    // The slot list keeps its copy and paste from players, so the second profile is written as a fresh one.
    SaveManager::SaveToSlot(New<SaveData>(slot), slot);
    SaveManager::FinishPendingWrites();
    if (Traces()) fmt::print(stderr, "  spare save slot {}\n", slot);
    return slot;
  }
  return std::nullopt;
}

bool ScriptedPlayer::SpareSlotDeleted(Ref<SaveSlotWidget> spare, int slotInUse) {
  const List<Ref<SaveData>> saves = SaveManager::LoadAllSlots();
  if (spare->Save() || saves[spare->SlotNumber() - 1]) {
    Log::Error("Holding the delete button of a save slot left its save there");
    return false;
  }
  if (!saves[slotInUse - 1]) {
    Log::Error("Deleting another save slot deleted the slot in use");
    return false;
  }
  return true;
}

void ScriptedPlayer::VisitBook() {
  const auto book = FindObjectOfType<CompendiumMenu>();
  const auto row = MenuRowLabelled("MenuCompendium");
  if (!row || !ClickUntil(row, [book] { return book->root->ActiveSelf(); }, "book row")) return;
  Wait(kSettleSeconds);
  const Ref<CompendiumIndexTab> index = book->indexTab;
  if (!ClickUntil(
          index->diceButton, [book] { return book->CurrentScreen() == Ref<UiScreen>(book->diceTab); },
          "book's dice button"))
    return;
  Wait(kSettleSeconds);
  // The back key leads to the index, and from there out of the book.
  PressKey(Key::Escape);
  Wait(kSettleSeconds);
  if (book->CurrentScreen() != Ref<UiScreen>(index)) Log::Error("The back key did not lead to the book's index");
  PressKey(Key::Escape);
  const float start = Time::UnscaledNow();
  while (!MenuIsBack() && Time::UnscaledNow() - start < kMostSecondsToSettle) Step();
  if (book->root->ActiveSelf() || !MenuIsBack()) Log::Error("The back key did not close the book over the title");
  AwaitMenu();
}

void ScriptedPlayer::VisitSlots() {
  const auto menu = FindObjectOfType<MainMenu>();
  const Ref<SaveSlotPanel> slots = menu->saveSlotPanel;
  const int slot = SaveManager::currentSlot;
  const std::optional<int> spare = PrepareSpareSlot();
  const auto row = MenuRowLabelled("MenuSaveSlots");
  if (!row || !ClickUntil(row, [slots] { return slots->GetGameObject()->ActiveInHierarchy(); }, "save slots row"))
    return;
  Wait(kSettleSeconds);
  const Ref<SaveSlotWidget> current = slots->FindCurrentWidget();
  if (!current) {
    Log::Error("The save slots did not mark the slot in use");
    return;
  }
  if (spare) {
    const Ref<SaveSlotWidget> widget = slots->widgets[*spare - 1];
    ShootVisit("spare-slot");
    HoldAt(ScreenPointOf(widget->deleteButton), kDeleteHoldSeconds);
    Wait(kSettleSeconds);
    SpareSlotDeleted(widget, slot);
  }
  // The slot in use is chosen already; its toggle chooses it again, and the load button takes it.
  Click(current->selectToggle->GetTransform());
  if (!ClickUntil(
          slots->loadButton, [slots] { return !slots->GetGameObject()->ActiveInHierarchy() && MenuIsBack(); },
          "slots' load button"))
    return;
  if (SaveManager::currentSlot != slot || GameManager::Instance()->currentSave->slotNumber != slot)
    Log::Error("Loading the slot in use changed the slot");
  AwaitMenu();
}

void ScriptedPlayer::VisitSlotsByPad() {
  constexpr float kShortHold = 0.5f;
  constexpr int kMostMoves = 4;
  const auto menu = FindObjectOfType<MainMenu>();
  const Ref<SaveSlotPanel> slots = menu->saveSlotPanel;
  const auto shown = [slots] { return slots->GetGameObject()->ActiveInHierarchy(); };
  const int slot = SaveManager::currentSlot;
  const std::optional<int> spare = PrepareSpareSlot();
  const auto row = MenuRowLabelled("MenuSaveSlots");
  if (!row || !SteerFocusTo(row->GetTransform())) {
    Log::Error("The pad's focus did not reach the title's save slots row");
    return;
  }
  PressAction(static_cast<int>(InputActionId::Submit));
  Wait(kSettleSeconds);
  const Ref<SaveSlotWidget> current = slots->FindCurrentWidget();
  if (!shown() || !current) {
    Log::Error("The save slots did not come up at the pad's press, with the slot in use marked");
    return;
  }
  // The focused slot offers its delete; the focus moves along the slots to the one it is after.
  const auto focusSlot = [this](Ref<SaveSlotWidget> widget, InputActionId way) {
    for (int move = 0; move < kMostMoves && !widget->deletePrompt->ActiveSelf(); ++move)
      PressAction(static_cast<int>(way));
    return widget->deletePrompt->ActiveSelf();
  };
  if (spare) {
    const Ref<SaveSlotWidget> widget = slots->widgets[*spare - 1];
    if (!focusSlot(widget, InputActionId::Down)) {
      Log::Error("The pad's focus did not reach the spare save slot");
      return;
    }
    ShootVisit("spare-slot-focused");
    HoldAction(static_cast<int>(InputActionId::Alternate), kDeleteHoldSeconds);
    Wait(kSettleSeconds);
    if (!SpareSlotDeleted(widget, slot)) return;
  }
  if (!focusSlot(current, InputActionId::Down) && !focusSlot(current, InputActionId::Up)) {
    Log::Error("The pad's focus did not reach the save slot in use");
    return;
  }
  // Let go before the hold is done, the delete is called off.
  HoldAction(static_cast<int>(InputActionId::Alternate), kShortHold);
  if (!current->Save() || !SaveManager::LoadAllSlots()[slot - 1])
    Log::Error("A short hold of the delete button deleted the save slot");
  PressAction(static_cast<int>(InputActionId::Submit));
  PressAction(static_cast<int>(InputActionId::Cancel));
  const float start = Time::UnscaledNow();
  while ((shown() || !MenuIsBack()) && Time::UnscaledNow() - start < kMostSecondsToSettle) Step();
  if (shown() || SaveManager::currentSlot != slot) Log::Error("The pad did not load the save slot in use");
  AwaitMenu();
}

}  // namespace pebblor
