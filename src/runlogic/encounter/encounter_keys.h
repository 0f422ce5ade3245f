#pragma once

#include <string_view>

#include "runlogic/data/progress/unlock_keys.h"

/// The rows of the data tables that the encounter flow knows by name.
namespace pebblor::encounter_keys {

/// A fight that requires this marker has music of its own, and so has this one fight.
inline constexpr std::string_view kMarkedFightMarker = unlock_key::kPedlar;
inline constexpr std::string_view kSpecialFight = "special-fight";

/// At a place with this marker, the turn cost of a long fight keeps growing, if the player has switched that on.
inline constexpr std::string_view kEscalationMarker = unlock_key::kBramble;

/// At a place with this marker, this die joins the ordinary fights of a player who has its perk.
inline constexpr std::string_view kVisitorMarker = unlock_key::kGrazer;
inline constexpr std::string_view kVisitorDie = "DieKind079";

/// The fights that introduce content level 4, the most wanted first.
inline constexpr std::string_view kIntroFights[] = {"intro-fight-1", "intro-fight-2", "intro-fight-3", "intro-fight-4"};

}  // namespace pebblor::encounter_keys
