// What the scripted player looks at in the middle of a run, between two moves of a fight: the book by way of the
// pause menu, and the counter's other view; or it gives the run up there.

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/catalogue_tab.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Drawn from the seed, as the title's visits are, and on seeds that they leave alone: the hands' draws stay as they
/// were, and a run that looked aside once does not do it again.
constexpr int kAsideOdds = 8;
enum class Aside { Book = 4, Counter = 5, GiveUp = 6 };
/// The level whose first fight the player looks aside in: by then the book has dice of the run to show.
constexpr int kAsideLevel = 2;

constexpr float kSettleSeconds = 1;
/// Only half of the seeds of that remainder give up, the others keeping the runs that they played before.
constexpr int kGiveUpOdds = 2 * kAsideOdds;
constexpr int kGiveUpRemainder = static_cast<int>(Aside::GiveUp) + kAsideOdds;
/// The level whose first fight a player gives up in, late, so that most of the run is played before.
constexpr int kGiveUpLevel = 16;
/// The give-up button takes a hold of two seconds; the player holds a little longer.
constexpr float kGiveUpHoldSeconds = 2.5f;
/// A run given up ends at once, as the pause menu closes.
constexpr float kMostSecondsToEnd = 4;

bool InOrdinaryRun(Ref<RunManager> run) {
  return Scenes::ActiveName() == scene_names::kRun && run && !run->isTutorial &&
         !GameManager::Instance()->tutorialRestricted;
}

bool PauseShows(Ref<PauseMenu> pause, Ref<UiScreen> page) {
  return pause->root->ActiveSelf() && pause->CurrentScreen() == page;
}

}  // namespace

bool ScriptedPlayer::LookAsideInFight() {
  const Ref<RunManager> run = RunManager::Instance();
  // The monkey's stray presses leave sheets open and the focus where they fell, which these checks would take for the
  // game's faults, so a fumbling player does not look aside.
  if (style.monkey || lookedAside || !InOrdinaryRun(run) || run->level < kAsideLevel) return false;
  const Aside aside = static_cast<Aside>(seed % kAsideOdds);
  if (aside == Aside::GiveUp && (run->level < kGiveUpLevel || seed % kGiveUpOdds != kGiveUpRemainder)) return false;
  lookedAside = true;
  switch (aside) {
    case Aside::Book: style.gamepad ? VisitBookFromPauseByPad() : VisitBookFromPause(); return true;
    case Aside::Counter: ToggleCounterView(); return true;
    case Aside::GiveUp: GiveUpByPauseMenu(); return true;
  }
  return false;
}

void ScriptedPlayer::VisitBookFromPause() {
  const auto pause = FindObjectOfType<PauseMenu>();
  const Ref<CompendiumMenu> book = pause->compendium;
  PressKey(Key::Escape);
  Wait(kSettleSeconds);
  if (!PauseShows(pause, pause->mainPage) || Time::Scale() != 0) {
    Log::Error("The back key did not pause the fight on the pause menu's first page");
    return;
  }
  if (!ClickUntil(
          pause->mainPage->compendiumButton->button, [book] { return book->root->ActiveSelf(); },
          "pause menu's book button"))
    return;
  if (pause->root->ActiveSelf() || Time::Scale() != 0)
    Log::Error("The book from the pause menu did not keep the pause");
  Wait(kSettleSeconds);
  // The places tab shows the dice of the first place, each a link to its page among the dice.
  const auto onTab = [book](Ref<UiScreen> tab) { return [book, tab] { return book->CurrentScreen() == tab; }; };
  if (!ClickUntil(book->indexTab->placesButton, onTab(book->placesTab), "book's places button")) return;
  Wait(kSettleSeconds);
  const Ref<CatalogueIconCell> die = book->placesTab->detail->dieCells.Find(
      [](Ref<CatalogueIconCell> cell) { return cell->GetGameObject()->ActiveInHierarchy() && IsReachable(cell); });
  if (die && ClickUntil(die, onTab(book->diceTab), "die of the places tab")) {
    Wait(kSettleSeconds);
    // The buttons above the dice jump to their sections.
    const Ref<ScrollingListEntry> jump = book->diceTab->sectionList->entries.Find([](Ref<ScrollingListEntry> entry) {
      return entry->GetGameObject()->ActiveInHierarchy() && IsReachable(entry);
    });
    if (jump) Click(jump->button->GetTransform());
    Wait(kSettleSeconds);
  }
  // Back leads to the index, and from there out of the book and back to the pause menu, still paused.
  PressKey(Key::Escape);
  Wait(kSettleSeconds);
  PressKey(Key::Escape);
  Wait(kSettleSeconds);
  if (book->root->ActiveSelf() || !PauseShows(pause, pause->mainPage) || Time::Scale() != 0) {
    Log::Error("Closing the book did not lead back to the pause menu, still paused");
    return;
  }
  ClickUntil(
      pause->mainPage->resumeButton->button, [pause] { return !pause->root->ActiveSelf() && Time::Scale() == 1; },
      "pause menu's back button");
}

void ScriptedPlayer::VisitBookFromPauseByPad() {
  const auto pause = FindObjectOfType<PauseMenu>();
  const Ref<CompendiumMenu> book = pause->compendium;
  PressAction(static_cast<int>(InputActionId::Pause));
  Wait(kSettleSeconds);
  if (!PauseShows(pause, pause->mainPage) || Time::Scale() != 0) {
    Log::Error("The pad's pause button did not pause the fight on the pause menu's first page");
    return;
  }
  if (!SteerFocusTo(pause->mainPage->compendiumButton->GetTransform())) {
    Log::Error("The pad's focus did not reach the pause menu's book button");
    return;
  }
  PressAction(static_cast<int>(InputActionId::Submit));
  Wait(kSettleSeconds);
  if (!book->root->ActiveSelf() || Time::Scale() != 0) {
    Log::Error("The pause menu's book button did not open the book, with the fight still paused");
    return;
  }
  // The book opens on its index, where the pad's back button closes it and brings the pause menu back.
  PressAction(static_cast<int>(InputActionId::Cancel));
  Wait(kSettleSeconds);
  if (book->root->ActiveSelf() || !PauseShows(pause, pause->mainPage) || Time::Scale() != 0) {
    Log::Error("The pad's back button did not lead from the book back to the pause menu, still paused");
    return;
  }
  PressAction(static_cast<int>(InputActionId::Cancel));
  Wait(kSettleSeconds);
  if (pause->root->ActiveSelf() || Time::Scale() != 1) Log::Error("The pad's back button did not resume the fight");
}

void ScriptedPlayer::GiveUpByPauseMenu() {
  const auto pause = FindObjectOfType<PauseMenu>();
  const Ref<SelectableButton> giveUp = pause->mainPage->abandonRunButton;
  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::Pause));
  } else {
    PressKey(Key::Escape);
  }
  Wait(kSettleSeconds);
  if (!PauseShows(pause, pause->mainPage) || !giveUp->GetGameObject()->ActiveInHierarchy()) {
    Log::Error("The pause menu of a fight offered no way to give the run up");
    return;
  }
  // The pad's submit holds the focused button, as the pointer holds the one under it.
  if (style.gamepad) {
    if (!SteerFocusTo(giveUp->GetTransform())) {
      Log::Error("The pad's focus did not reach the pause menu's give-up button");
      return;
    }
    HoldAction(static_cast<int>(InputActionId::Submit), kGiveUpHoldSeconds);
  } else {
    HoldAt(ScreenPointOf(giveUp), kGiveUpHoldSeconds);
  }
  const float start = Time::UnscaledNow();
  while (!runOver && Time::UnscaledNow() - start < kMostSecondsToEnd) Step();
  if (!runOver || won) Log::Error("Holding the pause menu's give-up button did not end the run lost");
  if (pause->root->ActiveSelf()) Log::Error("The pause menu stayed open over a run given up");
}

void ScriptedPlayer::ToggleCounterView() {
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<CounterFadeAdapter> counter = hud->runEventAnimator->currencyCounter;
  const auto mainAlpha = [counter] { return counter->mainGroup ? counter->mainGroup->GetAlpha() : 1.f; };
  const float before = mainAlpha();
  // The tab key, or the pad's tab button, switches the counter between the run's coins and the profile's points.
  const auto press = [this] {
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::PadSwitchTab));
    } else {
      PressKey(Key::Tab);
    }
    Wait(kSettleSeconds);
  };
  press();
  const bool switched = mainAlpha() != before;
  press();
  if (counter->profileLabel && (!switched || mainAlpha() != before))
    Log::Error("The tab button did not switch the counter's view and back");
}

}  // namespace pebblor
