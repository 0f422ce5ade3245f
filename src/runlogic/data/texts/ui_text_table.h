#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// A text of the interface.
class UiText : public Object {
 public:
  std::string id;
  std::string text;
  std::string key;
};

/// Tells the player that one of the profile's strings was switched on or off.
class UiTextVariant : public Object {
 public:
  std::string id;
  std::string text;
  std::string key;  ///< The profile string's name.
  bool whenOn = false;
  bool whenOff = false;
};

/// The texts of the interface.
class UiTextTable {
 public:
  /// Its translated texts also serve the variants, the unlocks and the kinds of command.
  static constexpr std::string_view kTextsName = "ui_texts";

  static void LoadTexts();
  static void LoadVariants();
  static Ref<UiText> Get(std::string_view key);
  static Ref<UiTextVariant> GetVariant(std::string_view key, bool on);

  static RowMap<UiText> entries;
  static RowMap<UiTextVariant> variants;
};

}  // namespace pebblor
