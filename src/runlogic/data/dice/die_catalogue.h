#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class DieFace;
class DieTrait;
class PlaceDefinition;
class UnlockDefinition;

/// How often a die shows one face.
struct FaceCount {
  Ref<DieFace> face;
  int count = 0;
};

/// The faces and the trait that a die takes on with one upgrade.
class DieUpgradeDefinition : public Object {
 public:
  List<FaceCount> CountFaces() const;
  /// The faces that this upgrade's faces mention.
  List<Ref<DieFace>> ListLinkedFaces() const;

  std::string id;
  int number = 0;
  List<Ref<DieFace>> faces;
  Ref<DieTrait> trait;
};

/// One kind of die.
class DieDefinition : public Object {
 public:
  Ref<DieUpgradeDefinition> GetUpgrade(int number) const;
  /// Each distinct face once, in the order of first appearance.
  List<FaceCount> CountFaces() const;
  List<FaceCount> CountSpecialFaces() const;
  List<FaceCount> CountPlainFaces() const;
  /// The faces that this die's faces mention, each followed by the one it mentions in turn.
  List<Ref<DieFace>> ListLinkedFaces() const;

  std::string id;
  std::string key;  ///< A former name, under which old saves may know the die.
  std::string title;
  std::string subtitle;
  std::string name;  ///< Selects the die's class in the factory, and names its assets.
  std::string description;
  std::string extraDescription;
  DieClass dieClass = DieClass::None;
  StatusKind statusKind = StatusKind::None;  ///< The item that the die mostly gives.
  List<Ref<DieFace>> faces;
  Ref<DieTrait> trait;
  int number = 0;          ///< Never loaded.
  bool isSpecial = false;  ///< It lives on the board, and is never drawn for the party.
  bool isHidden = false;   ///< Left out of the rankings, and listed apart in the compendium.
  int tier = 0;            ///< Tiers 0 and 1 are unlocked from the start.
  List<Ref<DieUpgradeDefinition>> upgrades;
  Ref<PlaceDefinition> place;
  Ref<UnlockDefinition> unlock;
};

/// The kinds of die and their upgrades. The definitions are made anew at every load.
class DieCatalogue {
 public:
  static constexpr int kFaceCount = 6;

  static void LoadUpgrades();
  static void Load();

  static Ref<DieDefinition> GetByName(std::string_view name);
  static List<Ref<DieDefinition>> ListForPlace(Ref<PlaceDefinition> place);
  static List<Ref<DieDefinition>> ListForUnlock(Ref<UnlockDefinition> unlock);

  static std::string GetClassLabel(DieClass dieClass);
  static std::string GetCategoryLabel(DieCategory category);
  static DieClass ParseDieClass(std::string_view name);
  static StatusKind ParseSecondaryKind(std::string_view name);
  /// Distinct values, in the order drawn.
  static List<DieClass> PickRandomClasses(int count);
  static List<DieCategory> PickRandomCategories(int count);

  /// Called as a run starts. The loader has already refused whatever could be wrong.
  static void Validate() {}

  static RowMap<DieDefinition> definitions;
  static RowMap<DieUpgradeDefinition> upgrades;
};

}  // namespace pebblor
