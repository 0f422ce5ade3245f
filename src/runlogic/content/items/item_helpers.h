#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class Die;
class DiceLineup;
class GameAction;

// What gear, relics and modifiers have in common.

/// The interface texts that they fill their descriptions with.
namespace item_text {
inline constexpr std::string_view kNoDie = "NoDie";
inline constexpr std::string_view kChosenFace = "GearChosenFace";
inline constexpr std::string_view kChosenKind = "GearChosenKind";
}  // namespace item_text

/// The interface text of that key; the key itself where the table has none.
std::string ItemText(std::string_view key);
/// The titles of those of the dice that still exist, or the text that stands in for nobody.
std::string NameDice(const List<Ref<Die>>& dice);
/// "3/10"
std::string CounterText(int count, int limit);

Ref<DiceLineup> EncounterLineup();
int CurrentTurn();

/// Makes the die's next roll land on the face that it shows.
void ForceCurrentFace(Ref<Die> die);
/// Has a die in the lineup drop its blocked and forced faces, roll for show, and keep its face for the next roll.
void QueueFaceLock(Ref<Die> die, Ref<GameAction> parent);

}  // namespace pebblor
