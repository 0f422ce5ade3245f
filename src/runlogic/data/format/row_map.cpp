/*
 * Keeps a list of the row maps constructed so far and clears each of them on the engine's reset.
 */
#include "runlogic/data/format/row_map.h"

#include "engine/core/list.h"
#include "engine/core/reset.h"

namespace pebblor {

namespace {

List<RowMapBase*>& AllRowMaps() {
  // Created on first use, so a static map in another source file can enrol before this file's own
  // statics are initialised.
  static List<RowMapBase*> maps;
  return maps;
}

const OnReset resetRowMaps([] {
  for (RowMapBase* map : AllRowMaps()) map->Clear();
});

}  // namespace

RowMapBase::RowMapBase() { AllRowMaps().Add(this); }

}  // namespace pebblor
