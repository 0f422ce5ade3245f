#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class CharacterOffer;

/// Says at which point of a profile's progress a character pays a visit.
class CharacterOfferRule : public Object {
 public:
  static constexpr int kAnyKey = -1;
  /// The wins rule under which ListKeys accepts more wins than asked.
  static constexpr std::string_view kAtLeast = "atLeast";

  bool IsConditionMet() const;

  std::string id;
  int key = kAnyKey;  ///< The run level of the visit.
  int level = 0;      ///< The difficulty level.
  int wins = 0;
  int contentLevel = 0;  ///< Above 0, it is compared in place of the level and the wins.
  bool flag = false;     ///< The save does not record the visit, so it may come again.
  std::string winsRule;
  Ref<CharacterOffer> offer;
  Json condition;
};

/// The visits that tell the story. A rule that the save has recorded never matches again.
class CharacterOfferTable {
 public:
  static void Load();
  static Ref<CharacterOfferRule> PickMatching(int level, int wins, int key, int contentLevel);
  /// The rule whose visitor meets the party as it arrives at a stop of this run level, for the current save.
  static Ref<CharacterOfferRule> PickForArrival(int runLevel);
  static List<int> ListKeys(int level, int wins, int contentLevel);

  static RowMap<CharacterOfferRule> rules;
};

}  // namespace pebblor
