#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class DieDefinition;
class ModifierDefinition;

/// One kind of overlay that can lie on a cell.
class CellEffectDefinition : public Object {
 public:
  std::string id;
  std::string title;
  std::string description;
  std::string key;  ///< Selects the overlay class.
};

/// Dice that an encounter puts on the board, if a condition holds.
class CellEffectDieLink : public Object {
 public:
  bool IsActive() const;

  std::string id;
  Ref<DieDefinition> definition;
  Json condition;
  std::string parameterText;  ///< The cells and the number of dice.
};

/// A modifier that an encounter names, with a condition.
class CellEffectModifierLink : public Object {
 public:
  std::string id;
  Ref<ModifierDefinition> definition;
  Json condition;
};

/// What encounters put on the board.
class CellEffectTable {
 public:
  static void LoadEffects();
  static void LoadDieLinks();
  static void LoadModifierLinks();
  static Ref<CellEffectDefinition> Get(std::string_view key);

  static RowMap<CellEffectDefinition> definitions;
  static RowMap<CellEffectDieLink> dieLinks;
  static RowMap<CellEffectModifierLink> modifierLinks;
};

}  // namespace pebblor
