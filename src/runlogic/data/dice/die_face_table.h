#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// One face of a die: the ability it carries and how it is shown.
class DieFace : public Object {
 public:
  /// The ability keys of the four plain faces, which only give an item. The first three each head a family: the
  /// keys that contain theirs, such as "PlainEmberTwice".
  static constexpr std::string_view kSpecialKeyA = "PlainEmber";
  static constexpr std::string_view kSpecialKeyB = "PlainMoss";
  static constexpr std::string_view kSpecialKeyC = "PlainDew";
  static constexpr std::string_view kSpecialKeyD = "PlainSpark";

  /// Whether this is the plain Ember, Moss or Dew face, or a stronger one of the same family.
  bool IsSpecialKindA() const;
  bool IsSpecialKindB() const;
  bool IsSpecialKindC() const;
  void ResolveLink();

  std::string id;
  std::string title;
  std::string description;
  std::string abilityKey;  ///< Selects the ability class.
  std::string iconName;
  bool isSpecial = false;  ///< The ability key is one of the four above.
  bool flagA = false;      ///< Left out when a die counts or swaps its faces.
  bool flagB = false;      ///< The face cares for the turn's first throw.
  bool flagC = false;      ///< The face cares for the turn's last throw.
  std::string linkedId;
  Ref<DieFace> linked;  ///< A face that this one's description mentions.
};

/// The catalogue of faces.
class DieFaceTable {
 public:
  static void Load();
  static void ResolveLinks();
  /// The first face with this ability key, or null.
  static Ref<DieFace> Get(std::string_view abilityKey);

  static RowMap<DieFace> faces;
};

}  // namespace pebblor
