#pragma once

#include <string_view>

#include "runlogic/save/save_keys.h"

/// The dice that the run treats apart, by their definitions' names.
namespace pebblor::die_names {

/// `DieKind002`, the guided run's companion, which is never offered.
inline constexpr std::string_view kCompanion = save_keys::kCompanionDie;
/// `DieKind081`, which events never pick on. Like the guest, it joins by the story and is not counted as acquired.
inline constexpr std::string_view kStray = save_keys::kRelockedDie;
inline constexpr std::string_view kGuest = save_keys::kRelockedDieFamily;
/// A die whose name holds one of these is never offered.
inline constexpr std::string_view kTutorialMark = "Tutorial";
inline constexpr std::string_view kTestMark = "Test";

}  // namespace pebblor::die_names

namespace pebblor::item_keys {

/// The gear that keeps a number in the save from the very first run, and that number at first.
inline constexpr std::string_view kHeirloomGear = "Heirloom";
inline constexpr std::string_view kHeirloomStartValue = "7";
/// The consumable that is only ever given, never sold.
inline constexpr std::string_view kGiftConsumable = "Gift";
/// The consumables that keep their one target, whatever the relics that spread or mirror the others.
inline constexpr std::string_view kUnspreadConsumable = kGiftConsumable;
inline constexpr std::string_view kUnmirroredConsumable = "Recall";

}  // namespace pebblor::item_keys
