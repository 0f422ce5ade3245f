// What the scripted player looks at in the middle of a run, between two moves of a fight: the book by way of the
// pause menu, and the counter's other view; or it gives the run up there.

#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/catalogue_tab.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/relics/relic_row_panel.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/rewards/subject_carousel.h"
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

/// By pad, on seeds of these remainders, which the CI's runs leave alone, the player walks the home screen once a run,
/// and steps through a fight's prize of several dice.
constexpr int kPadVisitOdds = 2 * kAsideOdds;
constexpr int kHomeWalkRemainder = kAsideOdds;
constexpr int kPrizeStepRemainder = 0;
/// Presses that the focus takes at most to leave a row of the home screen, beyond the row's own items.
constexpr int kSpareMoves = 2;
/// The turn of a fight from which the player steps through its prize.
constexpr int kPrizeStepTurn = 2;
/// Presses that the focus takes at most from the goals to the prize beside them.
constexpr int kMostMovesToPrize = 4;

/// As the rest of the player, these visits say what they do on the error stream with PEBBLOR_AUTOPLAY_TRACE set.
bool Traces() { return std::getenv("PEBBLOR_AUTOPLAY_TRACE") != nullptr; }

/// Whether two elements meet on the screen.
bool Meet(Ref<Component> one, Ref<Component> other) {
  const auto box = [](Ref<Component> element) {
    const auto rect = element->GetTransform().As<RectTransform>();
    const Vec2 corner = rect->LocalToScreen(rect->GetRect().Min()),
               opposite = rect->LocalToScreen(rect->GetRect().Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  const auto [low, high] = box(one);
  const auto [otherLow, otherHigh] = box(other);
  return low.x < otherHigh.x && otherLow.x < high.x && low.y < otherHigh.y && otherLow.y < high.y;
}

/// The prize's prompts say how the pad steps through the dice on offer, beside the arrows that the pointer takes.
bool PromptsCoverArrows(const EncounterRewardPanel& panel) {
  const List<Ref<Component>> prompts = {panel.previousPrompt, panel.nextPrompt, panel.confirmPrompt};
  const List<Ref<Component>> arrows = {panel.carousel->previousButton, panel.carousel->nextButton};
  return prompts.Any(
      [&](Ref<Component> prompt) { return arrows.Any([&](Ref<Component> arrow) { return Meet(prompt, arrow); }); });
}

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
  if (style.monkey || !InOrdinaryRun(run) || run->level < kAsideLevel) return false;
  if (MaybeStepPrizeByPad()) return true;
  if (lookedAside) return false;
  const Aside aside = static_cast<Aside>(seed % kAsideOdds);
  if (aside == Aside::GiveUp && (run->level < kGiveUpLevel || seed % kGiveUpOdds != kGiveUpRemainder)) return false;
  lookedAside = true;
  if (!PutDieSheetAway()) return true;
  switch (aside) {
    case Aside::Book: style.gamepad ? VisitBookFromPauseByPad() : VisitBookFromPause(); return true;
    case Aside::Counter: ToggleCounterView(); return true;
    case Aside::GiveUp: GiveUpByPauseMenu(); return true;
  }
  return false;
}

bool ScriptedPlayer::PutDieSheetAway() {
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<DieInfoOverlay> sheet = hud ? hud->infoOverlay : nullptr;
  if (!sheet || !sheet->IsOpen()) return true;
  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::Cancel));
  } else {
    PressKey(Key::Escape);
  }
  Wait(kSettleSeconds);
  if (!sheet->IsOpen()) return true;
  Log::Error("The back key did not put away the sheet of a die in a fight");
  return false;
}

bool ScriptedPlayer::MaybeWalkHomeByPad() {
  const Ref<RunManager> run = RunManager::Instance();
  if (!style.gamepad || style.monkey || walkedHome || seed % kPadVisitOdds != kHomeWalkRemainder ||
      !InOrdinaryRun(run) || run->level < kAsideLevel)
    return false;
  walkedHome = true;
  if (Traces()) fmt::print(stderr, "  walk the home screen\n");
  const auto hud = FindObjectOfType<HudNavigator>();
  // The stick pushed left leads from the map to the home screen, and pushed right back.
  PullStick({-1, 0});
  Wait(kSettleSeconds);
  if (hud->CurrentScreen() != Ref<UiScreen>(hud->homeScreen)) {
    Log::Error("The stick pushed left on the map did not open the home screen");
    return true;
  }
  WalkHomeByPad(*hud);
  return true;
}

void ScriptedPlayer::WalkHomeByPad(const HudNavigator& hud) {
  const Ref<HudHomeScreen> home = hud.homeScreen;
  const Ref<SelectionGroup> dice = home->dicePanel->Selection();
  const Ref<RelicRowPanel> relics = home->relicPanel;
  const auto onRelics = [relics] { return static_cast<bool>(relics->selection->GetCurrent()); };
  // Right along the party's row leads past its last die onto the relics' row, which the focus takes as a whole.
  for (int move = 0; move < dice->Count() + kSpareMoves && !onRelics(); ++move)
    PressAction(static_cast<int>(InputActionId::Right));
  Wait(kSettleSeconds);
  if (!onRelics() || dice->GetCurrent() || !relics->highlight->ActiveSelf()) {
    Log::Error("Right along the home screen's dice did not lead onto the relics, marked");
    return;
  }
  ShootVisit("home-relics-focused");
  // Left from the relics comes back to the last die.
  PressAction(static_cast<int>(InputActionId::Left));
  Wait(kSettleSeconds);
  if (onRelics() || relics->highlight->ActiveSelf() || dice->GetCurrentIndex() != dice->Count() - 1)
    Log::Error("Left from the home screen's relics did not lead back to the last die");
}

bool ScriptedPlayer::MaybeStepPrizeByPad() {
  using enum InputActionId;
  if (!style.gamepad || steppedPrize || seed % kPadVisitOdds != kPrizeStepRemainder) return false;
  // A fight's lessons come up as it opens, and take the pad's presses while they show; by its second turn they have
  // had their say.
  if (EncounterController::Instance()->turn < kPrizeStepTurn || TutorialMarker() || ListeningMessage()) return false;
  const auto board = FindObjectOfType<BoardPointerController>();
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<EncounterRewardAdapter> prize = board ? board->rewardPreview : nullptr;
  if (!prize || !prize->IsPanelActive() || !hud || !hud->infoOverlay) return false;
  const Ref<EncounterRewardPanel> panel = prize->panel;
  const Ref<SubjectCarousel> carousel = panel->carousel;
  if (!carousel->GetGameObject()->ActiveInHierarchy() || carousel->Mode() != CarouselMode::Dice ||
      !carousel->nextButton->GetGameObject()->ActiveSelf())
    return false;
  steppedPrize = true;
  if (Traces()) fmt::print(stderr, "  step through the prize\n");
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const auto press = [this](InputActionId id) {
    PressAction(static_cast<int>(id));
    Wait(kSettleSeconds);
  };
  // Without a place's scene the scene's button focuses the prize; with one, the prize lies left of the goals.
  const auto focused = [panel] { return panel->promptGroup->ActiveSelf(); };
  if (RunManager::Instance()->placeSceneActive) {
    press(FocusSection);
    for (int move = 0; move < kMostMovesToPrize && !focused(); ++move) press(Left);
  } else {
    press(FocusScene);
  }
  if (!focused()) {
    Log::Error("The pad's focus did not reach the fight's prize, with its prompts shown");
    return true;
  }
  // The carousel shows its arrows while it offers several dice. Down and up step through them; submit opens the sheet
  // of the one shown, which then follows the steps.
  const int before = carousel->CurrentIndex();
  press(Down);
  if (carousel->CurrentIndex() == before)
    Log::Error("Down on the fight's focused prize did not step to the next die on offer");
  press(Submit);
  if (!sheet->IsOpen() || sheet->CurrentDie() != carousel->CurrentDie())
    Log::Error("Submit on the fight's focused prize did not open the sheet of the die that it shows");
  ShootVisit("prize-sheet-by-pad");
  if (PromptsCoverArrows(*panel)) Log::Error("A pad's prompt on the fight's focused prize lies over its arrows");
  press(Up);
  if (carousel->CurrentIndex() != before || sheet->CurrentDie() != carousel->CurrentDie())
    Log::Error("Up on the fight's focused prize did not step back, with its open sheet following");
  press(Cancel);
  if (sheet->IsOpen()) Log::Error("The pad's back button left the sheet of the prize's die open");
  return true;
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
