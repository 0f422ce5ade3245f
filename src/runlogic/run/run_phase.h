#pragma once

namespace pebblor {

/// The part of the game that the player is in, as far as the music is concerned. Every phase but `Silence` has a track
/// of its own name.
enum class RunPhase {
  Silence = 0,
  Travel = 1,
  Fight = 2,
  BattleFinale = 3,
  SceneAFinale = 4,
  SceneAClimax = 5,
  Shop = 6,
  Rest = 7,
  Tutorial = 8,
  SceneBFinale = 9,
  Results = 10,
  Dealer = 11,
  Event = 12,
  Story = 13,
  Danger = 14,
  Calm = 15,
  RareShop = 16,
  CupGame = 17,
  MarkedFight = 18,
  SpecialFight = 19,
  Ending = 20,
};

}  // namespace pebblor
