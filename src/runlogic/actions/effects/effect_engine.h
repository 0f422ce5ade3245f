#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"

namespace pebblor {

class ChallengeDefinition;
class CharacterDealEffect;
class CharacterOffer;
class RunEvent;
class StoryEvent;

/// Where an effect entry comes from. A caller fills in what it has.
struct EffectContext {
  Ref<RunEvent> runEvent;
  Ref<StoryEvent> storyEvent;
  Ref<ChallengeDefinition> challenge;
  /// When it is a component, the items of the effect fly from there.
  Ref<Object> source;
  Ref<CharacterDealEffect> dealEffect;
  Ref<CharacterOffer> dealer;
};

/// The one interpreter of the effect entries in the data tables. An effect acts at once through the managers, or queues
/// actions. Its random choices come from the engine's generator, not from the run's seed.
class EffectEngine {
 public:
  /// The result keys that the coin gambles write into their story event.
  static constexpr std::string_view kGambleWonKey = "GambleWon";
  static constexpr std::string_view kGambleLostKey = "GambleLost";
  static constexpr std::string_view kGambleLostAllKey = "GambleLostAll";

  /// The code of exactly this name, or `None`.
  static EffectCode ParseEffectName(std::string_view name);

  /// Carries out one entry; see `EffectParam` for the text. Effects on the board need an encounter. A cell index off
  /// the board, a list that is too short and a value that does not convert are errors.
  static void Execute(EffectCode code, const std::string& parameters, const EffectContext& context = {});

  /// Gambles `stake` coins on the odds in `parameters`, and tells whether the run won. With too few coins it does not.
  static bool TrySpendCoins(int stake, const std::string& parameters);

  /// The sounds of the signals by which party dice vanish from the lineup, or fall out of it.
  static void SignalStartSound();
  static void SignalEndSound();
  static void DropStartSound();
  static void DropEndSound();
};

}  // namespace pebblor
