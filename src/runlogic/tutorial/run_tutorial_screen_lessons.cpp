// The run tutorial's lessons on the HUD's screens between the fights.
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/lesson_queries.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"

namespace pebblor {
namespace {

using guided_step::Await;
using Id = InputActionId;
using lesson_queries::FindDie;
using lesson_queries::GamepadActive;
using lesson_queries::InfoOverlayOpen;
using lesson_queries::kInfoGraceSeconds;
constexpr float kFrame = CoroutineScheduler::kWaitForOneFrame;
constexpr float kCardViewGraceSeconds = 5.0f;

}  // namespace

FloatCoroutine RunTutorial::HubLesson() {
  if (overlay) guided_step::Lock();
  // The cards announce themselves at the end of their animation; a page without one must not keep the player locked.
  co_yield Await(guided_step::WaitUntilOrTimeout({this, [this] { return cardViewReady; }}, kCardViewGraceSeconds));
  guided_step::Unlock();
  const auto result = FindObjectOfType<RunResultPanel>();
  if (const auto companion = FindDie("DieKind002")) companion->ApplyUpgrade(0);
  if (overlay) guided_step::SetRestriction(true);
  co_yield CoroutineScheduler::WaitForSeconds(1.0f);
  guided_step::SayTutorialLine("R01");
  co_yield Await(guided_step::WaitForDialogue());

  const auto rows = FindObjectsOfType<RunResultDieRow>();
  const auto card = rows.Find([](const auto& row) { return row->definition && row->definition->name == "DieKind002"; });
  if (!card) {
    guided_step::SetRestriction(false);
    co_return;
  }
  const auto marker = Point({.target = card->GetTransform(),
                             .offset = {0, -177.6f},
                             .angle = 180,
                             .expected = card,
                             .allowedInputs = {Id::Submit},
                             .navigation = true});
  if (GamepadActive() && result) result->FocusItem(card);
  co_yield Await(guided_step::AwaitTargetUse(marker));
  const auto game = GameManager::Instance();
  game->interactionEnabled = false;
  // The sheet is held for reading for a fixed while, whatever the player presses meanwhile; then the arrow shows the
  // way out.
  const auto info = dieInfoOverlay;
  co_yield Await(guided_step::WaitUntilOrTimeout({this, [info] { return !InfoOverlayOpen(info); }}, kInfoGraceSeconds));
  game->interactionEnabled = true;
  if (InfoOverlayOpen(dieInfoOverlay)) co_yield Await(CloseInfoMarker());
  guided_step::SetRestriction(false);
  guided_step::SayTutorialLine("R02");
  co_yield Await(guided_step::WaitForDialogue());
}

FloatCoroutine RunTutorial::UpgradeLesson(bool second) {
  upgradeViewReady = false;
  guided_step::Lock();
  const auto screen = FindObjectOfType<DieUpgradeScreen>();
  if (screen) screen->RefreshPanel();
  guided_step::SayTutorialLine(second ? "R05" : "R04");
  // The counter in the corner has shown two bare numbers since the run began: the first time that points are spent,
  // its words say what they are while the guide speaks of them.
  const Ref<HoverCaption> counterWords = second ? nullptr : UpgradeCounterWords();
  if (counterWords) counterWords->Say(counterWords->key);
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  if (counterWords) counterWords->Hide();
  guided_step::SetRestriction(true);
  while (!upgradeViewReady) co_yield kFrame;
  guided_step::Unlock();

  const std::string_view kind = second ? "DieKind034" : "DieKind052";
  const auto slots = FindObjectsOfType<UpgradeDieSlot>();
  const auto slot = slots.Find([kind](const auto& each) { return each->die && each->die->Key() == kind; });
  GameManager::Instance()->ClearAllowedInputs();
  if (!slot) {
    // Without the die there is nothing to point at; the player is let go.
    guided_step::SetRestriction(false);
    co_return;
  }
  const float x = second ? -6.7f : -7.2f;
  co_yield Await(guided_step::AwaitTargetUse(Point({.target = slot->GetTransform(),
                                                    .offset = {x, -177.6f},
                                                    .angle = 180,
                                                    .expected = slot,
                                                    .allowedInputs = {Id::Submit},
                                                    .navigation = true})));
  if (screen) screen->RefreshPanel();
  // A player who takes hold of an upgrade as soon as the die's upgrades show lost the hold to the words that come to
  // ask for it: they wait for the hold, and are left out once it has upgraded the die. The last look for a hold is
  // made in the step that says the words, which lock the options from then on.
  const Ref<Die> die = slot->die;
  const int levelBefore = die ? die->level : 0;
  co_yield kFrame;
  while (HoldsAnUpgrade()) co_yield kFrame;
  if (!die || die->level == levelBefore) {
    guided_step::SayTutorialLine(second ? "R22" : "R21");
    co_yield kFrame;
    co_yield Await(guided_step::WaitForDialogue());
  }
  // The options are held to be taken, and a held button waits while the restriction is on.
  guided_step::SetRestriction(false);
  if (!second) {
    stage = 4;
    co_return;
  }
  stage = 6;
  co_yield Await(UpgradeLevelLine());
}

Ref<HoverCaption> RunTutorial::UpgradeCounterWords() const {
  if (!hud || !hud->runEventAnimator || !hud->runEventAnimator->upgradePanel) return nullptr;
  return hud->runEventAnimator->upgradePanel->GetComponent<HoverCaption>();
}

bool RunTutorial::HoldsAnUpgrade() {
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  if (!panel) return false;
  const auto held = [](const Ref<UpgradeOptionPanel>& option) {
    return option && option->holdButton && option->holdButton->IsHolding();
  };
  return held(panel->optionA) || held(panel->optionB);
}

FloatCoroutine RunTutorial::UpgradeLevelLine() {
  const auto die = FindDie("DieKind034");
  if (!die) co_return;
  while (die->level < 1) co_yield kFrame;
  if (die->level == 1) guided_step::SayTutorialLine("R14");
  if (die->level == 2) guided_step::SayTutorialLine("R15");
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
}

FloatCoroutine RunTutorial::GearScreenLesson() {
  const auto cards = FindObjectsOfType<DieEntryCard>();
  const auto card = cards.Find([](const auto& each) { return each->die && each->die->Key() == "DieKind072"; });
  if (!card) co_return;
  co_yield Await(guided_step::AwaitTargetUse(Point({.target = card->GetTransform(),
                                                    .offset = {-8, -100},
                                                    .angle = 180,
                                                    .expected = card,
                                                    .allowedInputs = {Id::Submit},
                                                    .navigation = true})));
  if (const auto confirm = GameObject::Find(kGearConfirmName)) {
    co_yield Await(guided_step::AwaitTargetUse(Point({.target = confirm->GetTransform(),
                                                      .offset = {-325, -19},
                                                      .angle = -180,
                                                      .expected = confirm,
                                                      .expectsObject = true,
                                                      .allowedInputs = {Id::Confirm}})));
  }
  guided_step::SayTutorialLine("R19");
  co_yield Await(guided_step::WaitForDialogue());
  stage = 8;
}

FloatCoroutine RunTutorial::UnsealScreenLine() {
  guided_step::SayTutorialLine("R06");
  co_yield Await(guided_step::WaitForDialogue());
  stage = 9;
}

FloatCoroutine RunTutorial::RelicHint() {
  co_yield Await(guided_step::WaitForDialogue());
  // The hint comes as a fight begins, where the player may have a die in hand already.
  for (const int number : {26, 27}) {
    if (const auto panel = Panel(number)) co_yield Await(guided_step::ShowMessagePanel(panel, /*amidPlay=*/true));
  }
}

}  // namespace pebblor
