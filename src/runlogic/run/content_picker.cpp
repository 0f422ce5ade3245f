/*
 * Decides what the nodes of a run map hold. A map with a generator gets the categories that the
 * generator laid out, while one without gets templates from named pools. Content goes on first and
 * characters after it, because a character is attached to the record that its node already has.
 * Generated maps also offer the free places of their fight nodes to two unlock rules. The
 * remaining functions answer what a given level offers.
 */
#include "runlogic/run/content_picker.h"

#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/level_pool_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/map/model/map_generator.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/content_keys.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/unlocks/place_rules.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

using Nodes = List<Ref<RunMapNode>>;
using NodeTable = ContentPicker::NodeTable;

constexpr int kLastLayer = ContentPicker::kLastLayer;
constexpr int kAuthoredCharacterLayer = 5;
/// The levels whose next choices come with a character of set A, and of set B.
constexpr int kSetALevel = 1;
constexpr int kSetBLevel = 8;
/// At this point of the story no character is met on the way.
constexpr int kLonelyDifficulty = 5;
constexpr int kLonelyWins = 2;
/// Every so many levels the choices lean to a shop and a repair stop; at two other levels, to gear.
constexpr int kRestEvery = 5;
constexpr int kGearLevels[] = {6, 16};

/// So many characters of a set are put on nodes of these layers.
struct CharacterPass {
  std::string_view set;
  int firstLayer;
  int lastLayer;
  int picks;
};

// The passes run in this order and share one list of taken nodes, so set A draws before the later
// sets.
const List<CharacterPass> kOpeningPasses = {
    {content_keys::kSetA, 2, 9, ContentPicker::kOpeningSetAPicks},
    {content_keys::kSetB, ContentPicker::kOpeningSetBFirstLayer, kLastLayer, ContentPicker::kOpeningSetBPicks}};
const List<CharacterPass> kOnwardPasses = {{content_keys::kSetA, 1, 9, ContentPicker::kOnwardSetAPicks},
                                           {content_keys::kSetB, 1, kLastLayer, ContentPicker::kOnwardSetBPicks},
                                           {content_keys::kSetC, 1, kLastLayer, ContentPicker::kOnwardSetCPicks}};

// An unknown set gives null, and AttachCharacter then attaches nothing.
Ref<CharacterOffer> PickCharacter(std::string_view setName) {
  const Ref<CharacterSet> set = CharacterTable::GetSet(setName);
  return set ? set->PickRandom() : nullptr;
}

// A place counts as occupied once the save's progress has a completed entry for it.
bool IsOccupied(Ref<PlaceDefinition> place) { return CurrentSave()->progress->HasCompletedEntry(place); }

void GiveCategory(Ref<RunMapNode> node, ContentCategory category) {
  const auto content = CommandTemplate::CreateBlank();
  content->category = category;
  node->SetData(content);
}

/// The node gets a copy, so that a character attached to it does not turn up on every node of that template.
void GiveTemplate(Ref<RunMapNode> node, std::string_view id) {
  node->SetData(New<CommandTemplate>(*CommandTemplateTable::GetTemplate(id)));
}

// The default goes on first, so nodes that a shorter pool does not reach still hold something.
void FillWithDefault(const NodeTable& nodes) {
  for (const auto& [layer, layerNodes] : nodes) {
    for (Ref<RunMapNode> node : layerNodes) {
      // Switching a node off and on resets its look.
      node->SetActiveIfChanged(false);
      node->SetActiveIfChanged(true);
      GiveTemplate(node, content_keys::kDefaultTemplate);
    }
  }
}

/// Nodes beyond the pool's length keep the default.
void FillLayer(const Nodes& layer, std::string_view poolId) {
  const List<std::string>& ids = LevelPoolTable::pools.At(poolId)->templateIds;
  for (int i = 0; i < layer.Count() && i < ids.Count(); ++i) GiveTemplate(layer[i], ids[i]);
}

void AttachCharacter(const NodeTable& nodes, Ref<RunMapNode> node, std::string_view setName) {
  const auto visit = New<NodeOfferRecord>();
  visit->offer = PickCharacter(setName);
  visit->firstNode = node;
  // The second node is a random one among those with a link to this node, so the visit spans two
  // linked nodes.
  visit->secondNode = PickOrNone(ContentPicker::NodesLinkingTo(nodes, node));
  // Without an offer or a node that links here, the node keeps its plain content. RunPass has by
  // then marked it as taken, and does not draw a substitute.
  if (!visit->offer || !visit->secondNode) return;
  node->record->attachment = visit;
  node->SetData(node->record);
}

// Pools the untaken nodes of the pass's open layers and draws from them without putting any back.
// For layers 2 to 9 with layer 4 closed, the pool holds nodes of 2, 3 and 5 to 9. A pool that runs
// dry ends the pass early.
void RunPass(const NodeTable& nodes, const CharacterPass& pass, const List<int>& closedLayers, Nodes& taken) {
  Nodes pool;
  for (int layer = pass.firstLayer; layer <= pass.lastLayer; ++layer) {
    if (closedLayers.Contains(layer)) continue;
    pool.AddRange(nodes.Get(layer).Where([&](Ref<RunMapNode> node) { return !taken.Contains(node); }));
  }
  for (int i = 0; i < pass.picks && !pool.IsEmpty(); ++i) {
    // The node is marked as taken before the attachment is tried, and the list outlives the pass,
    // so a node is drawn at most once for a map.
    taken.Add(pool.RemoveAt(Random::Range(0, pool.Count())));
    AttachCharacter(nodes, taken.Last(), pass.set);
  }
}

/// The layers of this map at which the story has a visit of its own. Their keys count the levels of both maps.
List<int> StoryLayers(const List<int>& visitLevels, bool onward) {
  if (!onward) return visitLevels;
  // The onward map counts its layers from 1 again, so level kLastLayer + 3 closes its layer 3.
  // Levels up to kLastLayer belong to the first map and are dropped.
  return visitLevels.Where([](int level) { return level > kLastLayer; }).Map([](int level) {
    return level % kLastLayer;
  });
}

}  // namespace

CommandType ContentPicker::NodeTypeForCategory(ContentCategory category) {
  switch (category) {
    // A node without a category is treated as a fight; a category that is not listed gives no
    // command.
    case ContentCategory::None:
    case ContentCategory::Fight: return CommandType::FightNode;
    case ContentCategory::DieOffer: return CommandType::EncounterNode;
    case ContentCategory::Shop: return CommandType::SupplyNode;
    case ContentCategory::Repair: return CommandType::RepairNode;
    case ContentCategory::PlaceChain: return CommandType::PlaceEncounterNode;
    case ContentCategory::Finale: return CommandType::BattleNode;
    case ContentCategory::Gear: return CommandType::GearNode;
    case ContentCategory::Event: return CommandType::EventNode;
    case ContentCategory::Story: return CommandType::StoryNode;
    case ContentCategory::Empty: return CommandType::Kind36;
    default: return CommandType::None;
  }
}

// The first matching rule wins, so the special levels must be tested before the parity. Level 5
// gets a repair stop, and level 6 gets gear although it is even. Levels 3 and 4 get the same three
// categories in a different order.
List<ContentCategory> ContentPicker::CategoriesForLevel(int level) {
  using enum ContentCategory;
  if (level == 1) return {DieOffer, DieOffer};
  if (level == 2) return {Fight, DieOffer, DieOffer};
  if (level == kLastLayer) return {PlaceChain};
  if (level == ContentPicker::kFinaleLevel) return {Finale};
  if (level % kRestEvery == 0) return {Shop, Repair, DieOffer};
  if (std::ranges::find(kGearLevels, level) != std::end(kGearLevels)) return {DieOffer, Gear, Shop};
  if (level % 2 != 0) return {Shop, Fight, DieOffer};
  return {DieOffer, Fight, Shop};
}

// Level 1 draws from set A and level 8 from set B; other levels have no character.
Ref<CharacterOffer> ContentPicker::CharacterForLevel(int level) {
  if (level == kSetALevel) return PickCharacter(content_keys::kSetA);
  if (level == kSetBLevel) return PickCharacter(content_keys::kSetB);
  return nullptr;
}

void ContentPicker::FillFirstLayer(const NodeTable& nodes) {
  FillWithDefault(nodes);
  FillLayer(nodes.Get(1), content_keys::kOpeningPool);
}

void ContentPicker::FillAuthoredLayers(const NodeTable& nodes) {
  FillWithDefault(nodes);
  int layer = 1;
  // The pools go to layers 1 to 8 in list order, so the order of that array is part of the data.
  for (std::string_view poolId : content_keys::kLayerPools) FillLayer(nodes.Get(layer++), poolId);
}

void ContentPicker::FillAuthored(const NodeTable& nodes, Ref<RunMap> map) {
  FillAuthoredLayers(nodes);
  PlaceAuthoredCharacter(nodes, map);
}

void ContentPicker::FillGenerated(const NodeTable& nodes, Ref<RunMap> map) {
  // A map without a generator is an authored one: the onward map is filled from the layer pools,
  // the opening map from its single pool.
  if (!map->generator) return map->isFollowUp ? FillAuthored(nodes, map) : FillFirstLayer(nodes);

  for (Ref<RunMapNode> node : nodes.At(kLastLayer)) {
    GiveCategory(node, map->isFollowUp ? ContentCategory::Finale : ContentCategory::PlaceChain);
  }
  List<Ref<PlaceDefinition>> freeFightPlaces;
  // Layer 0 gets no content here, and the last layer has been filled above.
  for (int layer = 1; layer < kLastLayer; ++layer) {
    const Nodes& layerNodes = nodes.At(layer);
    for (int i = 0; i < layerNodes.Count(); ++i) {
      const Ref<RunMapNode> node = layerNodes[i];
      // The index is shared, so the node table must list a layer's nodes in the same order as the
      // generator does.
      const ContentCategory category = map->generator->layers[layer][i]->category;
      if (category == ContentCategory::Fight && !IsOccupied(node->place)) freeFightPlaces.Add(node->place);
      GiveCategory(node, category);
    }
  }
  // The place of the first node in layer 0 is withheld from the unlock rules, even if a fight node
  // further on uses it too.
  freeFightPlaces.Remove(nodes.At(0).First()->place);
  PlaceRule07(freeFightPlaces);
  PlaceRule02(freeFightPlaces, map->isFollowUp);
  // Characters come after the loop above, since giving a node its category later would replace the
  // record that carries the attachment.
  PlaceCharacters(nodes, map);
}

void ContentPicker::PlaceRule07(const List<Ref<PlaceDefinition>>& places) {
  const Ref<UnlockGroup> row = UnlockTable::Get(unlock_key::kGrazer);
  if (places.IsEmpty() || !row || !IsPerkHeld(run_perks::kGrazerTamed)) return;
  const auto rule = UnlockManager::Instance()->FindRuleForRow(row).As<UnlockRule07>();
  // Only a dormant rule is moved; one in another state stays where it is.
  if (rule && rule->state == UnlockRuleState::Dormant) rule->MoveToPlace(PickOrNone(places));
}

// The list is taken by value because it is filtered here, and the caller's list must not change.
void ContentPicker::PlaceRule02(List<Ref<PlaceDefinition>> places, bool onward) {
  const Ref<UnlockGroup> row = UnlockTable::Get(unlock_key::kPedlar);
  if (places.IsEmpty() || !row || !CurrentSave()->progress->IsA(row)) return;
  // The perk must exist in the table and not be held yet; otherwise the rule is left alone.
  if (!PerkTable::Get(run_perks::kPedlarSettled) || IsPerkHeld(run_perks::kPedlarSettled)) return;
  places.RemoveIf(IsOccupied);
  if (places.IsEmpty()) return;

  const Ref<UnlockRule> rule = UnlockManager::Instance()->FindRuleForRow(row);
  // Without a rule, the onward map creates one at a random free place and the opening map does
  // nothing. An existing rule of the expected type is moved on the onward map and completed on the
  // opening one.
  if (!rule) {
    if (onward) UnlockManager::Instance()->CreateRuleForKey(row->key, PickOrNone(places)->id);
  } else if (rule.Is<UnlockRule02>()) {
    onward ? rule->MoveToPlace(PickOrNone(places)) : rule->Complete();
  }
}

void ContentPicker::PlaceCharacters(const NodeTable& nodes, Ref<RunMap> map) {
  const Ref<SaveData> save = CurrentSave();
  const int difficulty = save->GetDifficultyLevel();
  const int wins = save->GetWinsAtLevel();
  // Both numbers must match: difficulty 5 with 1 win still gets its characters.
  if (difficulty == kLonelyDifficulty && wins == kLonelyWins) return;

  const List<int> visitLevels = CharacterOfferTable::ListKeys(difficulty, wins, save->contentUnlocks->HighestLevel());
  // Layers with a story visit are closed to the random characters, so the two do not meet on one
  // layer.
  const List<int> closedLayers = StoryLayers(visitLevels, map->isFollowUp);
  Nodes taken;
  for (const CharacterPass& pass : map->isFollowUp ? kOnwardPasses : kOpeningPasses) {
    RunPass(nodes, pass, closedLayers, taken);
  }
}

void ContentPicker::PlaceAuthoredCharacter(const NodeTable& nodes, Ref<RunMap> map) {
  if (!map->isFollowUp) return;
  Nodes taken;
  // One character of set D goes to a random node of layer 5; no layer is closed for it.
  RunPass(nodes, {content_keys::kSetD, kAuthoredCharacterLayer, kAuthoredCharacterLayer, 1}, {}, taken);
}

// Links are stored only on the node that they leave, so finding the way back means looking through
// the whole table. The result is empty for a node that nothing leads to.
Nodes ContentPicker::NodesLinkingTo(const NodeTable& nodes, Ref<RunMapNode> node) {
  Nodes linking;
  for (const auto& [layer, layerNodes] : nodes) {
    linking.AddRange(layerNodes.Where([&](Ref<RunMapNode> other) { return other->outgoing.Contains(node); }));
  }
  return linking;
}

}  // namespace pebblor
