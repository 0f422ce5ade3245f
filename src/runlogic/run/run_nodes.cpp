// How the run moves over its maps, and what happens at a node.

#include <algorithm>

#include "engine/core/log.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_map_factory.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"

namespace pebblor {
namespace {

// The price that goes out with the die offers of Kind19, gear and supply nodes; the Kind17 and
// Kind18 offers carry none.
constexpr int kNodeDiePrice = 8;
constexpr int kFightPay = 16;
constexpr int kPayCut = 4;

// The full-pay perk is tested first, so it outweighs both cuts. Without it each held cut perk
// takes 4 off on its own: 16 with neither, 12 with one, 8 with both.
int FightPay() {
  if (IsPerkHeld(run_perks::kFullPay)) return kFightPay;
  return kFightPay - (IsPerkHeld(run_perks::kLeanPay) ? kPayCut : 0) -
         (IsPerkHeld(run_perks::kLeanerPay) ? kPayCut : 0);
}

// Makes one new blank template for each category that the level can offer. Only the category is
// filled in, so a receiver must not expect a type or a target here.
List<Ref<CommandTemplate>> ChoicesAt(int level) {
  return ContentPicker::CategoriesForLevel(level).Map([](ContentCategory category) {
    const auto choice = CommandTemplate::CreateBlank();
    choice->category = category;
    return choice;
  });
}

/// The kinds that RunNodeContent plays, in its order.
constexpr CommandType kPlayedNodeTypes[] = {CommandType::EncounterNode,
                                            CommandType::PlainEncounterNode,
                                            CommandType::Kind17,
                                            CommandType::Kind18,
                                            CommandType::Kind19,
                                            CommandType::FightNode,
                                            CommandType::GearNode,
                                            CommandType::RepairNode,
                                            CommandType::SupplyNode,
                                            CommandType::TierFightNode,
                                            CommandType::PlaceEncounterNode,
                                            CommandType::BattleNode,
                                            CommandType::EventNode,
                                            CommandType::StoryNode,
                                            CommandType::Kind36};

}  // namespace

// Answers from kPlayedNodeTypes alone, not from the switch in `RunNodeContent`. A kind added to
// one must be added to the other, or a saved run is judged by a list that differs from what is
// played.
bool RunManager::PlaysNodeType(CommandType type) {
  return std::ranges::find(kPlayedNodeTypes, type) != std::end(kPlayedNodeTypes);
}

// The order matters to listeners. The level rises first, so during `nodeEntering` it already
// counts this node while `currentNode` is still the one being left. By the time `nodeEntered` is
// raised, the node, the visited list and the content are all the new ones, and only the old node
// has to be passed along. The script goes on when the handler calls the continuation.
void RunManager::EnterNode(Ref<RunMapNode> node, Ref<CommandTemplate> content) {
  ++level;
  EnterLevel();
  const Ref<RunMapNode> previous = currentNode;
  currentNode = node;
  visitedNodes.Add(node);
  currentNodeContent = content;
  nodeEntered.Raise(previous, node, content, Continuation());
}

void RunManager::EnterLevel() {
  // The coin comes before the event, so it is already paid when the handlers of `nodeEntering`
  // run.
  if (GameManager::Instance()->features.coinPerNode) AddCoins(1);
  nodeEntering.Raise();
  Log::Debug("Entering level {}", level);
}

// Handlers of `nodeEntered` must accept a null node and null content because of this call. The
// level, the current node and the visited list stay untouched.
void RunManager::RaiseNodeEnteredEmpty() { nodeEntered.Raise(nullptr, nullptr, nullptr, Continuation()); }

void RunManager::EnterEventNode(Ref<CommandTemplate> content) {
  if (content->type != CommandType::EncounterNode) return;
  // The last argument marks the offer as made outside a node; `RunNodeContent` sends the same
  // request with false.
  encounterRequested.Raise(kOfferSize, false, content, EncounterOf(content), true);
}

// Everything is asked for ahead of the move, since the level only grows on entering. At level 4
// the next choices and the character are those of level 5, and the choices after them those of
// level 6.
void RunManager::ShowNextChoices() {
  const Ref<CharacterOffer> character = ContentPicker::CharacterForLevel(level + 1);
  nextChoicesReady.Raise(currentNode, ChoicesAt(level + 1), ChoicesAt(level + 2), character);
}

// The start node becomes the only visited one. The level is kept, so the choices shown still
// follow the number of nodes entered in the whole run.
void RunManager::ResetVisitedNodes() {
  currentNode = mapView->startNode;
  visitedNodes = {currentNode};
  ShowNextChoices();
}

void RunManager::AdvanceToNextMap() {
  // The new map leads from the end of the current map to the end of the planned one, so it must be
  // made before `currentMap` is replaced. A tutorial moves on to the `nextMap` it already has.
  if (!isTutorial) nextMap = RunMapFactory::CreateGenerated(currentMap->endPlace, nextMap->endPlace);
  currentMap = nextMap;
  mapView->Show(currentMap);
  mapChanged.Raise(currentMap);
}

// Each kind played here is listed in kPlayedNodeTypes, by which a saved run is checked.
RunManager::CommandResult RunManager::RunNodeContent() {
  // Must be set before this runs, as it is read without a check. The local reference keeps this
  // content for the whole switch, even if a handler puts another in `currentNodeContent`.
  const Ref<CommandTemplate> content = currentNodeContent;
  const auto encounter = EncounterController::Instance();
  switch (content->type) {
    // Differs from the plain kind only in being logged.
    case CommandType::EncounterNode: LogCommand(content->type); [[fallthrough]];
    case CommandType::PlainEncounterNode:
      encounterRequested.Raise(kOfferSize, false, content, EncounterOf(content), false);
      break;
    case CommandType::Kind17: dieChoiceRequested17.Raise(kOfferSize, false); break;
    case CommandType::Kind18: dieChoiceRequested18.Raise(kOfferSize, false); break;
    // The true here is `immediate`: the chosen die joins at once, without a fight, whereas Kind17
    // and Kind18 pass false.
    case CommandType::Kind19: dieChoiceRequested19.Raise(kOfferSize, true, kNodeDiePrice); break;
    case CommandType::FightNode:
      // The pay is handed over before the encounter is built.
      encounter->SetPendingCoinsQuiet(FightPay());
      LogCommand(content->type);
      BuildNodeEncounter();
      break;
    case CommandType::GearNode:
      LogCommand(content->type);
      dieChoiceRequested22.Raise(kOfferSize, false, kNodeDiePrice, content);
      break;
    case CommandType::RepairNode:
      LogCommand(content->type);
      hudScreen14Requested.Raise();
      break;
    case CommandType::SupplyNode:
      LogCommand(content->type);
      dieChoiceRequested24.Raise(kOfferSize, true, kNodeDiePrice, content);
      break;
    case CommandType::TierFightNode:
      encounter->pendingCounterStep = true;
      LogCommand(content->type);
      StartRandomEncounterAtLevelTier();
      break;
    case CommandType::PlaceEncounterNode:
      LogCommand(content->type);
      StartEncounterForPlace();
      break;
    // The one case with a result of its own, because a place scene may ask for a quiet wait.
    case CommandType::BattleNode: LogCommand(content->type); return EnterPlaceScene();
    case CommandType::EventNode:
      LogCommand(content->type);
      eventScreenRequested.Raise(CurrentPlace(), level);
      break;
    case CommandType::StoryNode:
      LogCommand(content->type);
      offerScreenRequested.Raise(ChooseStoryEvent());
      break;
    case CommandType::Kind36: LogCommand(content->type); break;
    default: break;
  }
  return CommandResult::Wait;
}

// A target that the table knows decides the encounter. Otherwise the controller picks one for the
// tier of the run's level.
Ref<EncounterDefinition> RunManager::EncounterOf(Ref<CommandTemplate> content) {
  const Ref<EncounterDefinition> named = EncounterTable::definitions.Find(content->target);
  return named ? named : EncounterController::Instance()->PickDefinition(LevelTier());
}

// Three sources in falling order: a story tip that brings a pool, the pool named by the node's
// target, then a pick by level and place. The tip is queued only when its own pool is used.
Ref<StoryEventPool> RunManager::ChooseStoryEvent() {
  if (const Ref<TipDefinition> tip = TipDirector::Instance()->FindStoryTip().row; tip && tip->storyPool) {
    TipDirector::Instance()->QueueTip(tip);
    return tip->storyPool;
  }
  const Ref<StoryEventPool> named = StoryEventTable::pools.Find(currentNodeContent->target);
  return named ? named : GenerationHelper::Instance()->Pick(level, CurrentPlace());
}

RunManager::CommandResult RunManager::EnterPlaceScene() {
  // Set before the setup event, so that its handlers already find the place scene active.
  placeSceneActive = true;
  const auto encounter = EncounterController::Instance();
  // These runs get SceneC whatever the place is, and never hand it a saved state.
  if (isTutorial || GameManager::Instance()->noSave) {
    sceneSetupStarting.Raise(AssetKind::SceneC, false);
    encounter->SetupSceneC();
    return CommandResult::Wait;
  }
  const AssetKind kind = GetCurrentPlaceKind();
  if (kind == AssetKind::None || kind == AssetKind::SceneC) return CommandResult::Wait;

  // Null in a fresh run, and also in a restored one whose record holds no scene state.
  const Ref<RecordSet> savedState = resumedRecord ? resumedRecord->sceneState : nullptr;
  // Restoring a run executes its waiting command again. With a saved scene state the place was
  // already entered once, so the notice and the roster count are not repeated.
  if (!savedState) {
    UnlockManager::Instance()->NotifyCommand();
    DiceInventory::Instance()->CountPlaceForRoster(destination);
  }
  sceneSetupStarting.Raise(kind, savedState.Exists());
  if (kind == AssetKind::SceneB) {
    encounter->SetupSceneB(savedState);
    // The quiet result keeps this command from being announced through `commandExecuted`.
    return CommandResult::WaitQuietly;
  }
  if (kind == AssetKind::SceneA) {
    encounter->SetupSceneA(savedState);
  } else {
    encounter->SetupBattleScene(savedState);
  }
  return CommandResult::Wait;
}

bool RunManager::OpenPlacePathTrack() {
  if (!placeSceneActive) return true;
  switch (GetCurrentPlaceKind()) {
    case AssetKind::Battle: BattleSceneController::Instance()->OpenPathTrack(); break;
    case AssetKind::SceneC: SceneControllerC::Instance()->OpenPathTrack(); break;
    case AssetKind::SceneA: SceneControllerA::Instance()->OpenPathTrack(); break;
    case AssetKind::SceneB: SceneControllerB::Instance()->OpenPathTrack(); break;
    default: break;
  }
  // The result tells only that a place scene is active, so it is false even for a kind that has no
  // track to open.
  return false;
}

// `EnterNode` raises the level before anything else, so the node being entered already counts
// towards the tier.
int RunManager::LevelTier() const { return StageTierTable::TierForCount(level); }

void RunManager::StartEncounterAtLevelTier() { StartEncounterAt({}, 0); }

void RunManager::StartEncounterAt(std::string_view id, int tier) {
  EncounterController::Instance()->StartAtTier(tier != 0 ? tier : LevelTier(), id);
}

void RunManager::BuildEncounterAtLevelTier() { BuildEncounterAt({}, 0); }

void RunManager::BuildEncounterAt(std::string_view id, int tier) {
  EncounterController::Instance()->BuildEncounter(tier != 0 ? tier : LevelTier(), id);
}

void RunManager::StartEncounterAtLevelTierB() { EncounterController::Instance()->StartAtTierB(LevelTier()); }

void RunManager::StartRandomEncounterAtLevelTier() { EncounterController::Instance()->StartAtTierC(LevelTier()); }

// Goes by the run's destination, not by the place of the current node.
void RunManager::StartEncounterForPlace() { EncounterController::Instance()->StartChainForPlace(destination); }

void RunManager::BuildNodeEncounter() {
  const Ref<PlaceDefinition> place = CurrentPlace();
  if (place) Log::Debug("A fight at {}", place->title);
  // The node may have no place, in which case an empty place id is passed. The content must be
  // set, since its target is read unchecked.
  EncounterController::Instance()->BuildEncounter(LevelTier(), currentNodeContent->target, place ? place->id : "");
}

// The tier is passed on as given: 0 is not replaced by the level's tier here, unlike in
// `StartEncounterAt`.
void RunManager::StartEncounterById(std::string_view id, int tier, CommandType origin, Ref<Object> payload) {
  EncounterController::Instance()->StartById(id, {.tier = tier, .origin = origin, .payload = payload});
}

}  // namespace pebblor
