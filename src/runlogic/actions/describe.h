#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class Cell;
class Die;

/// Pieces for `GameAction::Describe`: the joining word and the name, or nothing for an object that is missing.
std::string Mention(std::string_view word, Ref<Die> die);
std::string Mention(std::string_view word, Ref<Cell> cell);

}  // namespace pebblor
