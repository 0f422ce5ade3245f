#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// How a piece of gear is framed and coloured. The table gives only None, Unique and Bound.
enum class GearCategory { None, Rare, Unique, Bound, Cursed, Ancient, Broken };

/// One kind of gear, the item that a die carries.
class GearDefinition : public Object {
 public:
  /// The price that stands for all the coins of the run.
  static constexpr int kAllCoinsPrice = 999;

  int GetPrice() const;
  /// The description with the value that the save keeps for this gear filled in.
  std::string GetDescription();

  std::string id;
  std::string title;
  std::string description;
  std::string extraText;
  std::string key;   ///< Selects the gear class.
  std::string icon;  ///< A colour and one to three glyph names.
  int price = 0;
  bool notInPool = false;  ///< Never offered at random.
  int unlockState = 0;     ///< 1: unlocked from the start. Negative: out of the pool unless unlockable.
  bool flagB = false;      ///< The gear cares for the turn's first throw.
  bool flagC = false;      ///< The gear cares for the turn's last throw.
  GearCategory category = GearCategory::None;
  bool flagD = false;       ///< Restricted: kept out of ordinary offers.
  bool unlockable = false;  ///< Unlocked by being given to a die.
  bool pickFlag = false;    ///< Bonus gear, which a random pick asks for or leaves out.
  bool priceIsAllCoins = false;
  List<DieClass> classes;
};

/// The catalogue of gear.
class GearTable {
 public:
  /// The id of the one gear that binds its die to the party.
  static constexpr std::string_view kBoundGearId = "oathstone";

  static void Load();
  static Ref<GearDefinition> Get(std::string_view key);

  static RowMap<GearDefinition> definitions;
};

}  // namespace pebblor
