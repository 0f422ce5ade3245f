/*
 * Decides whether a goal's named condition holds. Setup stores the key and target and chooses
 * whether a count is shown. Evaluate then goes by the key: it tests a state condition afresh,
 * reads the run's score variable, or takes the event as one that latches or counts towards the
 * target. State conditions ignore the latch, while a goal met by events stays met until Clear or a
 * Setup without `keepLatch`.
 */
#include "runlogic/ui/screens/goals/goal_condition_section.h"

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/core/coroutine.h"
#include "engine/core/text.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/landing_overlays.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/widgets/small_panels.h"

namespace pebblor {
namespace {

/// The conditions that show how far they have come.
constexpr std::string_view kCountingKeys[] = {"CountEventA",    "CountOwnEventWithBonus", "CountEventB",
                                              "CountOwnEventB", "VariableReachesTarget",  "VariableReachesTargetB"};
/// So do the keys that count the dice's throws, as the names of those events hold it.
constexpr std::string_view kCountFragment = goal_events::kRoll;
constexpr std::string_view kSceneLimitKey = "SceneCounterBelowLimit";

Ref<EncounterController> Encounter() { return EncounterController::Instance(); }
const List<Ref<Cell>>& Cells() { return Encounter()->board->cells; }

bool NoItem(StatusKind kind) {
  return !Cells().Any([&](Ref<Cell> cell) { return cell->HasItem(kind); });
}

int CellsWithItems(int least) {
  return Cells().CountIf([&](Ref<Cell> cell) { return cell->items.Count() >= least; });
}

bool NoDice(const List<std::string>& kinds) { return Encounter()->CountBoardDiceOfKinds(kinds) == 0; }

/// Only the first die of the kind counts.
bool ShowsFace(std::string_view kind, std::string_view ability) {
  // Empty cells are passed over before their occupant is read. With no die of the kind on the
  // board the answer is false.
  const Ref<Cell> cell =
      Cells().Find([&](Ref<Cell> each) { return !each->IsEmpty() && each->OccupantDie()->Key() == kind; });
  return cell && cell->OccupantDie()->GetCurrentFace()->abilityKey == ability;
}

bool IsFullySealed(std::string_view kind) {
  const Ref<Die> die = Encounter()->FindBoardDieOfKind(kind);
  return die && die->sealedFaces.Count() == kFaceCount;
}

int CountPits() {
  return Cells().CountIf([](Ref<Cell> cell) { return cell->overlay.Is<CellOverlayKind07>(); });
}

bool IsKeptHidden(Ref<Die> die) { return die->actor && die->actor->stateFlags.GetKeptHidden(); }

// Three pits are enough alone; with two, a DieKind132 die must be kept hidden. That die is sought
// in the party, so it need not lie on the board.
bool ThreePitsOrDiggerHidden() {
  return CountPits() >= 3 || DiceInventory::Instance()->party.Any(
                                 [](Ref<Die> die) { return die->Key() == "DieKind132" && IsKeptHidden(die); });
}

/// A condition that is tested afresh every time.
struct StateCondition {
  std::string_view key;
  // A plain function pointer, so the table's lambdas cannot capture anything and have to fetch the
  // encounter or inventory themselves.
  bool (*holds)();
};

const StateCondition kStateConditions[] = {
    {"NoKind1ItemOnBoard", [] { return NoItem(StatusKind::Ember); }},
    {"NoKind2ItemOnBoard", [] { return NoItem(StatusKind::Dew); }},
    {"NoKind4ItemOnBoard", [] { return NoItem(StatusKind::Spark); }},
    {"AllEightCellsWithTwoItems", [] { return CellsWithItems(2) == Board::kCellCount; }},
    {"SixCellsWithTwoItems", [] { return CellsWithItems(2) >= 6; }},
    {"FourCellsWithThreeItems", [] { return CellsWithItems(3) >= 4; }},
    {"FourFullCells", [] { return CellsWithItems(Cell::kCapacity) >= 4; }},
    {"Kind076ShowsFaceA", [] { return ShowsFace("DieKind076", DieFace::kSpecialKeyA); }},
    {"Kind076ShowsFaceB", [] { return ShowsFace("DieKind076", DieFace::kSpecialKeyB); }},
    {"Kind084ShowsFaceA", [] { return ShowsFace("DieKind084", DieFace::kSpecialKeyA); }},
    {"Kind084ShowsFaceB", [] { return ShowsFace("DieKind084", DieFace::kSpecialKeyC); }},
    {"Kind016ShowsFaceA", [] { return ShowsFace("DieKind016", DieFace::kSpecialKeyB); }},
    {"Kind016ShowsFaceB", [] { return ShowsFace("DieKind016", DieFace::kSpecialKeyC); }},
    {"NoKind012OnBoard", [] { return NoDice({"DieKind012"}); }},
    {"NoKind026OnBoard", [] { return NoDice({"DieKind026"}); }},
    {"NoKind012Or013OnBoard", [] { return NoDice({"DieKind012", "DieKind013"}); }},
    {"NoKind076Or084OnBoard", [] { return NoDice({"DieKind076", "DieKind084"}); }},
    {"Kind022FullySealed", [] { return IsFullySealed("DieKind022"); }},
    {"NoKind015OnBoard", [] { return BattleSceneController::Instance()->CountKind015OnBoard() == 0; }},
    {"NoStrikeDieOnBoard", [] { return BattleSceneController::Instance()->CountStrikeDiceOnBoard() == 0; }},
    {"ThreeKind07OverlaysOrHighlightedKind132", ThreePitsOrDiggerHidden},
    {"FourKind07OverlaysOrAllHighlighted",
     [] { return CountPits() >= 4 || DiceInventory::Instance()->party.All(IsKeptHidden); }},
    {kSceneLimitKey, [] { return SceneControllerA::Instance()->IsTargetBeaten(); }},
};

}  // namespace

void GoalConditionSection::Setup(Ref<ChallengeDefinition> owner, Ref<GoalDefinition> goal, int count, bool keepLatch) {
  key = goal->parameterKey;
  target = goal->target;
  // The bonus applies to this one key, and not when the owner has extraFlag. The target never
  // drops below 1: a result of 0 becomes 1.
  if (key == goal_events::kItemAdded && !owner->extraFlag) target = std::max(1, WithBonus(target, owner));
  current = count;
  // The second test is by substring: a key made of "RollOfClass" and a class contains "Roll", so
  // it shows its count without being listed.
  const bool showsCount = std::ranges::count(kCountingKeys, key) > 0 || Contains(key, kCountFragment);
  countDisplay->SetActive(showsCount);
  if (showsCount) PrintCounts();
  description->SetText(goal->description);
  // `keepLatch` can preserve an earlier latch but not create one.
  latched = latched && keepLatch;
  RebuildLayout();
}

bool GoalConditionSection::Evaluate(std::string_view eventName) {
  for (const StateCondition& condition : kStateConditions) {
    // Table conditions answer for the present moment whatever the event was, so they can turn
    // false again.
    if (condition.key == key) return condition.holds();
  }
  if (key == "ReadyDiceEqualTarget") {
    // Other events do not compare the dice; they return the latch as it stands.
    const bool asked = eventName.empty() || eventName == key;
    return LatchIf(asked && Encounter()->board->lineup->readyDice.Count() == target);
  }
  if (key == "VariableReachesTarget" || key == "VariableReachesTargetB") return ReadScore();
  if (key == "SingleEventA") return LatchIf(eventName == goal_events::kStrike);
  if (key == "SingleEventB") return LatchIf(eventName == goal_events::kDieKnockedOut);
  if (key == "CountEventA") return CountIf(eventName == goal_events::kStrike);
  if (key == "CountEventB") return CountIf(eventName == goal_events::kDieSealed);
  // Here the key is itself the name of the event to count, and the match must be exact. An event
  // of another name counts nothing and returns the latch.
  return CountIf(eventName == key);
}

void GoalConditionSection::Clear() {
  latched = false;
  current = 0;
}

// Once latched, further events neither play the effect nor raise the count. With a target of 3 and
// a count of 2, the next matching event redraws the count as 3, and IsReached then decides the
// latch.
bool GoalConditionSection::CountIf(bool happened) {
  if (latched || !happened) return latched;
  effect->Play();
  Redraw(current + 1);
  return LatchIf(IsReached());
}

// The return value is the present comparison, not the latch, so a score that falls back makes the
// condition false again. A value that does not parse as an integer counts as 0.
bool GoalConditionSection::ReadScore() {
  current = TryParseInt(RunManager::Instance()->GetVariable(kScoreVariable)).value_or(0);
  effect->Play();
  PrintCounts();
  LatchIf(IsReached());
  return IsReached();
}

}  // namespace pebblor
