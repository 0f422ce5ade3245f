/*
 * Builds fragments that start with a space, so that callers can append them directly and a missing
 * object leaves no gap.
 */
#include "runlogic/actions/describe.h"

#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"

namespace pebblor {

std::string Mention(std::string_view word, Ref<Die> die) { return die ? fmt::format(" {} {}", word, die->Name()) : ""; }

std::string Mention(std::string_view word, Ref<Cell> cell) {
  return cell ? fmt::format(" {} {}", word, cell->GetLabel()) : "";
}

}  // namespace pebblor
