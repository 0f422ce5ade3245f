#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// The compendium groups keywords in this order.
enum class KeywordCategory { None, Basics, Items, Dice, Faces, Challenges, Gear, Journey };

/// A term that rule texts use and tooltips explain.
class KeywordDefinition : public Object {
 public:
  /// In a description, stands for the titles of the party's Geode dice.
  static constexpr std::string_view kDicePlaceholder = "{geodes}";

  std::string GetResolvedText() const;

  std::string id;
  std::string rawName;
  std::string name;
  std::string description;
  std::string extraText;  ///< How it reads in running text.
  std::string key;
  bool hiddenInTooltips = false;
  bool extraFlag = false;
  List<std::string> nestedIds;
  List<Ref<KeywordDefinition>> nested;  ///< Explained along with this one.
  KeywordCategory category = KeywordCategory::None;
};

/// The keywords.
class KeywordTable {
 public:
  static void Load();
  static void LinkNestedKeywords();
  static Ref<KeywordDefinition> Get(std::string_view key);

  static RowMap<KeywordDefinition> keywords;
  static RowMap<KeywordDefinition> compendiumKeywords;
};

}  // namespace pebblor
