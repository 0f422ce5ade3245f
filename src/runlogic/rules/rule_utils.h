#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "runlogic/rules/status_kind.h"

// The small things that rules and effects need all the time.

namespace pebblor {

class Board;
class Die;

/// Empty outside a fight scene.
Ref<Board> EncounterBoard();
/// Starts the action queue unless it is running.
void RunQueue();

/// One element, drawn from the engine's generator. The list must not be empty.
template <class T>
T PickOne(const List<T>& list) {
  return list[Random::Range(0, list.Count())];
}

/// Ember, Dew or Moss.
StatusKind RandomCommonKind();
/// A kind as a parameter text gives it, by name or by number; `None` for anything else.
StatusKind ReadKind(const std::string& text);

/// Whether the die is of the kind of the party's companion.
bool IsCompanion(Ref<Die> die);

/// Dims every item on the board, or lights them again.
void DimAllItems(bool dimmed);

}  // namespace pebblor
