#pragma once

namespace pebblor {

/// What a step of a run's script does, or what a map node holds. Saves keep the values. Those named by their number
/// do nothing as a script step, and so stall the run.
enum class CommandType {
  None = 0,
  RefreshCoins = 1,
  GiveCoins = 2,
  Checkpoint = 3,
  DiceOffer = 4,
  CharacterStop = 5,  ///< Characters have their say; then a dice offer that waits for the choice.
  MapStep = 6,
  Kind7 = 7,
  StartEncounter = 8,
  Kind9 = 9,
  CharacterVisit = 10,
  ShowCodexEntry = 11,
  AddDie = 12,
  RemoveDie = 13,
  RemoveAllDice = 14,
  EnterNode = 15,
  EncounterNode = 16,  ///< Previews dice, then a fight that wins one of them.
  Kind17 = 17,         ///< This and the next two are nodes that open the die choice screen, each in a mode of its own.
  Kind18 = 18,
  Kind19 = 19,
  PlainEncounterNode = 20,
  FightNode = 21,
  GearNode = 22,
  RepairNode = 23,  ///< Unseals faces, and has a small shop.
  SupplyNode = 24,  ///< The shop.
  TierFightNode = 25,
  Kind26 = 26,
  UnlockNotices = 27,       ///< Also the switch to the next map.
  PlaceEncounterNode = 28,  ///< The chain that ends the first map.
  BattleNode = 29,          ///< The destination's finale.
  EventNode = 30,
  StoryNode = 31,
  AddDieThenTutorial = 32,
  EncounterThenTutorial = 33,
  PlayEncounterTutorial = 34,
  Kind35 = 35,
  Kind36 = 36,  ///< A node that is only recorded.
  PlayRunTutorial = 37,
  Kind38 = 38,
  DieReward = 39,
  Kind40 = 40,
  StartTrackedEncounter = 41,
  TemplateNode = 42,
  BonusOffer = 43,
  Kind44 = 44,
  Kind45 = 45,
  Kind46 = 46,
};

/// What the map generator and the content picker put on a node, before it becomes a command type.
enum class ContentCategory {
  None = 0,
  DieOffer = 1,
  Fight = 2,
  Shop = 3,
  Unused4 = 4,
  Repair = 5,
  PlaceChain = 6,
  Finale = 7,
  Gear = 8,
  Event = 9,
  Story = 10,
  Empty = 11,
  Unused12 = 12,
};

}  // namespace pebblor
