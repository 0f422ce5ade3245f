#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A title and a text for one of the die categories.
class TitledKind : public Object {
 public:
  std::string title;
  std::string text;
  int kind = 0;  ///< 1 to 8, or 0 for an unknown id.
};

/// Describes the die categories. Its ids keep their separators. No screen shows it.
class TitledKindTable {
 public:
  static void Load();

  static RowMap<TitledKind> kinds;
};

enum class TitleTag { None, Coins, Dice, Gear, Relics, Items, Turns, Seals, Upgrades };

/// A title that speaks of a number and a class of dice.
class TaggedTitle : public Object {
 public:
  std::string id;
  std::string title;
  TitleTag tag = TitleTag::None;
  int value = 0;
  DieClass dieClass = DieClass::None;
};

/// The tagged titles. No screen shows them.
class TaggedTitleTable {
 public:
  static void Load();
  static Ref<TaggedTitle> Get(std::string_view id);
  /// Throws when the table is empty.
  static Ref<TaggedTitle> PickRandom();

  static RowMap<TaggedTitle> titles;
};

}  // namespace pebblor
