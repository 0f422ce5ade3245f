/*
 * Builds a playable fight for a test and drives it through the game's own queue and controllers.
 * SetUp loads the data, builds the managers, board and lineup, and starts an encounter; the
 * helpers then change the fight, and many end in Settle, which runs frames until the action queue
 * is idle. Wanted die faces wait in a list that a reactor on the queue reads: it wraps a roll's
 * routine and advances the shared random generator until the next draw gives that face.
 */
#include "support/fight.h"

#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/input_bindings.h"
#include "scenes/run/run_managers.h"
#include "scenes/world/stage_set.h"

namespace pebblor {

/// Winds the shared generator on, just before a roll, to where it will draw the wanted face.
class LoadedLuck : public Component, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
  // Answers false for every action, since the work is done by replacing the roll's routine. The
  // earlier routine is captured by value and still runs first, inside Wind. With no face wanted,
  // the roll is left alone.
  bool AcceptsPre(Ref<GameAction> action) override {
    if (const auto roll = action.As<RollAction>(); roll && !wanted.IsEmpty()) {
      roll->routine = {this,
                       [this, earlier = roll->routine](Ref<GameAction> running) { return Wind(earlier(running)); }};
    }
    return false;
  }

  // Face numbers counted from 1, the front one taken first.
  List<int> wanted;

 private:
  // Finishes the earlier routine, then tries the roll on a temporary generator built from the
  // shared state, and spends one shared draw after each miss. A wanted 4 becomes index 3, and the
  // winding stops once the trial gives 3, so that the real roll draws the same.
  FloatCoroutine Wind(FloatCoroutine earlier) {
    while (earlier.Step()) co_yield earlier.Current();
    // Ending in a later step than the first lets the roll follow in the same pass, before anything else can draw.
    co_yield CoroutineScheduler::kWaitForOneFrame;
    const int index = wanted.RemoveAt(0) - 1;
    // A wanted 7 becomes index 6, which no trial could match, so the loop below would never end.
    if (index < 0 || index >= kFaceCount) throw Error("A die has no such face");
    while (RandomGenerator(Random::State()).Range(0, kFaceCount) != index) Random::Value();
  }
};

namespace {

constexpr int kRunSeed = 1234567;
constexpr float kHangSeconds = 120;

void LoadGame() {
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  GameDataRoot::Instance()->LoadAll();
  // A scene load reads the curves; without them every tween that eases along one would run plain.
  JsonLookupTable::Instance()->Load();
  ConfigAssetRegistry::Reload();
  RegisterAssetCatalog();
  BuildAudioManager();
  BuildInputManager();
  GameManager::Instance()->ReloadCurrentSave();
  const Ref<AssetLibrary> library = BuildAssetLibrary();
  library->BeginLoading();
  ASSERT_TRUE(RunUntil([library] { return library->IsLoaded(); }));
}

// Puts each action before its children: A with the children B and D, where B has the child C,
// gives A, B, C, D.
void CollectInOrder(const List<Ref<GameAction>>& actions, List<Ref<GameAction>>& found) {
  for (Ref<GameAction> action : actions) {
    found.Add(action);
    CollectInOrder(action->children, found);
  }
}

Ref<DieDefinition> RequireDie(std::string_view name) {
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(name);
  if (!definition) throw Error("The catalogue has no die named " + std::string(name));
  return definition;
}

}  // namespace

// The encounter starts last: StartEncounter works through the `encounter` set here, and its Settle
// waits on the action queue.
void Fight::SetUp() {
  LoadGame();
  const Ref<RunManager> run = BuildRunManagers();
  AimAtBoard(BuildCamera()->GetTransform());
  board = BuildBoard();
  lineup = BuildLineup(board);
  lineup->Init();
  encounter = EncounterController::Instance();
  encounter->SetBoard(board);
  run->PrepareMaplessRun(kRunSeed);
  run->AddCoins(kCoins);

  luck = GameObject::Create("Loaded luck")->AddComponent<LoadedLuck>();
  ActionQueue::Instance()->RegisterReactor(luck);
  StartEncounter();
}

void Fight::TearDown() {
  board = nullptr;
  lineup = nullptr;
  encounter = nullptr;
  luck = nullptr;
}

// The references are dropped before the reset, so that the fixture does not hold the old board and
// lineup through it. The qualified calls skip the overrides of a derived fixture, so what its own
// SetUp adds is not built again.
void Fight::Restart() {
  Fight::TearDown();
  ResetEngine();
  Fight::SetUp();
}

Ref<DieFace> Fight::Face(std::string_view abilityKey) {
  if (const Ref<DieFace> row = DieFaceTable::Get(abilityKey)) return row;
  const Ref<DieFace> face = New<DieFace>();
  // The ability key doubles as the id, under which the made-up face joins the shared table.
  face->id = face->abilityKey = abilityKey;
  DieFaceTable::faces.Add(face->id, face);
  return face;
}

// The fixture's dice stand ready before the fight, rather than join it, so they say nothing as they come.
void Fight::Enlist(Ref<Die> die) {
  DiceInventory::Instance()->AddDie(die, {.force = true, .quiet = true});
  Settle();
}

void Fight::BindAndEnlist(Ref<Die> die, const List<std::string_view>& abilityKeys) {
  const Ref<DieDefinition> definition = New<DieDefinition>();
  definition->id = definition->name = definition->title = "TestDie" + std::to_string(lineup->joinedDice.Count());
  definition->dieClass = DieClass::Flint;
  // The keys repeat in order: A, B, C, D give A, B, C, D, A, B. The list must not be empty, as the
  // remainder would divide by zero.
  for (int i = 0; i < kFaceCount; ++i) definition->faces.Add(Face(abilityKeys[i % abilityKeys.Count()]));
  die->Bind({.definition = definition});
  Enlist(die);
}

Ref<Die> Fight::Join(std::string_view dieName, int level) {
  const Ref<Die> die = DiceInventory::Instance()->CreateDie(RequireDie(dieName));
  if (!die) throw Error("The factory has no kind named " + std::string(dieName));
  Enlist(die);
  if (level > 0) die->ApplyUpgrade(level);
  EXPECT_EQ(die->level, level) << dieName << " lacks that upgrade";
  return die;
}

Ref<Die> Fight::Spawn(std::string_view dieName, Ref<Cell> target) {
  List<Ref<Cell>> places = {target};
  board->SpawnDiceOnCells(RequireDie(dieName), 1, places);
  // Read before the queue runs, so that the die is returned even if a reaction then moves it off
  // the cell.
  const Ref<Die> die = target->OccupantDie();
  Settle();
  return die;
}

Ref<Die> Fight::Stand(Ref<Die> die, Ref<Cell> target) {
  die->actor->SetPosition(target->standPoint->Position(), false);
  die->actor->MoveToCell(target);
  die->actor->priority = die->actor->basePriority = lineup->round;
  lineup->MarkRolled(die->actor);
  return die;
}

Ref<Gear> Fight::Equip(Ref<Die> die, std::string_view gearKey) {
  GearInventory::Instance()->AddGearToDie(gearKey, die);
  const Ref<Gear> gear = die->gear;
  Settle();
  return gear;
}

Ref<Relic> Fight::AddRelic(std::string_view relicKey) {
  const Ref<Relic> relic = RelicInventory::Instance()->Add(relicKey);
  Settle();
  return relic;
}

// Adds a newly created status once for each stack, then returns what the list holds under the key.
// It does not settle.
Ref<StatusEffect> Fight::AddStatus(std::string_view statusKey, int stacks) {
  for (int i = 0; i < stacks; ++i) RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(statusKey));
  return RunStatusList::Instance()->FindByKey(statusKey);
}

List<Ref<CellItem>> Fight::Give(Ref<Cell> target, const Kinds& kinds) {
  return kinds.Map([target](StatusKind kind) { return target->AddItem(kind, {.notify = false}); });
}

void Fight::NextFaces(const List<int>& faceNumbers) { luck->wanted.AddRange(faceNumbers); }

void Fight::BeginThrow(Ref<Die> die, Ref<Cell> target, int faceNumber) {
  ASSERT_TRUE(die->actor->stateFlags.IsInteractive()) << die->Key() << " cannot be thrown now";
  ASSERT_TRUE(target->IsEmpty()) << "A die stands on cell " << target->index;
  // A face given with the throw goes ahead of those already waiting: after NextFaces({2, 5}), a
  // throw with 6 leaves 6, 2, 5.
  if (faceNumber != 0) luck->wanted.Insert(0, faceNumber);
  lineup->RequestRoundAdvance();
  die->actor->TryMoveToCell(target);
}

void Fight::Throw(Ref<Die> die, Ref<Cell> target, int faceNumber) {
  BeginThrow(die, target, faceNumber);
  Settle();
}

void Fight::RunEffect(EffectCode code, const std::string& parameters) {
  EffectEngine::Execute(code, parameters);
  Settle();
}

void Fight::EndTurn() {
  encounter->NextTurn();
  Settle();
}

void Fight::FinishEncounter() {
  encounter->ClearStage();
  encounter->FinishEncounter(nullptr);
  Settle();
}

void Fight::StartEncounter(Ref<EncounterDefinition> definition) {
  if (encounter->isActive) FinishEncounter();
  const Ref<EncounterRecord> record = New<EncounterRecord>();
  record->definition = definition;
  if (!definition) {
    record->definition = New<EncounterDefinition>();
    record->definition->id = "test-fight";
    record->definition->kind = EncounterKind::Fight;
  }
  record->origin = CommandType::FightNode;
  encounter->SetRecordAndStart(record);
  encounter->ApplyDefinitionEffects();
  Settle();
}

// A hang throws instead of using a fatal assertion, which would leave just this method and let the
// calling helper go on.
void Fight::Settle() {
  const Ref<ActionQueue> queue = ActionQueue::Instance();
  if (!RunUntil([queue] { return !queue->IsBusy(); }, kHangSeconds)) {
    throw Error("The queue hangs at: " + queue->Current()->Describe());
  }
  // What was destroyed on the way goes at the frame's end.
  RunFrame();
}

std::string Fight::ItemMap() const {
  std::string map;
  for (Ref<Cell> each : board->cells) {
    // The divider replaces the space before the first cell of the second row: on a board 4 wide,
    // that is cell 4.
    if (each->index > 0) map += each->index == board->width ? " / " : " ";
    if (!each->HasItems()) map += '.';
    for (StatusKind kind : Items(each)) map += StatusKindName(kind).front();
  }
  return map;
}

int Fight::Coins() { return RunManager::Instance()->coins; }

List<Ref<GameAction>> Fight::AllActions() {
  List<Ref<GameAction>> found;
  CollectInOrder(ActionQueue::Instance()->Roots(), found);
  return found;
}

}  // namespace pebblor
