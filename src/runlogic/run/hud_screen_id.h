#pragma once

namespace pebblor {

/// What the HUD tells the run about: the screen that opened, or the view or panel that the player reached.
enum class HudScreenId {
  None = 0,
  Lineup = 1,  ///< The board screen while it shows the lineup. The gear offer reports it too.
  Board = 2,
  DieChoice = 3,
  Home = 4,
  RunMap = 5,
  CharacterDialogue = 6,
  Hub = 7,
  Event = 8,
  Offer = 9,
  CodexEntry = 10,
  PartyFull = 11,
  GearAssign = 12,
  Inspect = 13,
  Unseal = 14,
  DieUpgrade = 15,
  TutorialCard = 16,
  DieChoicePanel = 17,
  RunResultPanel = 18,
  RelicReward = 19,
};

}  // namespace pebblor
