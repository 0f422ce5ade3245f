#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class ChallengeDefinition;
class Die;
class Gear;
class Relic;
class RunEvent;

/// Casts the run's dice, gear and relics into seeded orders, so that a text can speak of "the second die" and an
/// outcome can act on the very same one. A token is a marker and a position, from 1, in braces: "{castdie:2}".
class TextCast {
 public:
  /// No marker may contain another.
  static constexpr std::string_view kDieMarker = "castdie";
  static constexpr std::string_view kGearableDieMarker = "castslot";
  static constexpr std::string_view kGearMarker = "castgear";
  static constexpr std::string_view kGearHolderMarker = "castholder";
  static constexpr std::string_view kRelicMarker = "castrelic";
  /// These take no position: they name what was prepared for the event or the challenge.
  static constexpr std::string_view kAmountMarker = "castamount";
  static constexpr std::string_view kRewardMarker = "castreward";
  static constexpr std::array<std::string_view, 5> kSubjectDieMarkers = {"newdie1", "newdie2", "newdie3", "newdie4",
                                                                         "newdie5"};
  /// The text that stands in for a die that is not there.
  static constexpr std::string_view kFallbackTextKey = "cast_fallback";

  static void Shuffle();
  /// A gear or relic token must name a position that exists.
  static std::string FillPlaceholders(std::string_view text, Ref<RunEvent> event = nullptr,
                                      Ref<ChallengeDefinition> challenge = nullptr);
  /// A speech whose speaker part names a cast die, as "A({castdie:1})", gets that die's name there, so that the die
  /// that a choice's text names is the one that speaks its line. A die that is not there gives way to any die.
  static std::string FillSpeakers(std::string_view speech);

  static const List<Ref<Die>>& DiceOrder();
  /// The dice that can be given a gear.
  static const List<Ref<Die>>& GearableDice();
  /// The party's gear that is not special.
  static const List<Ref<Gear>>& GearOrder();
  static const List<Ref<Relic>>& RelicOrder();
};

}  // namespace pebblor
