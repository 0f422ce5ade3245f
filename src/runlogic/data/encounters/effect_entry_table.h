#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

/// One effect with its parameters. Whoever applies it hands the code and the parameter text to the effect engine;
/// the other fields are read from that text for those who show the effect.
class EffectEntry : public Object {
 public:
  /// A private copy with another parameter text. The typed fields stay the source's, but a range is drawn anew.
  static Ref<EffectEntry> CopyFrom(Ref<EffectEntry> source, std::string parameterText);
  /// Draws the amount from min to max, unless either is 0.
  void DrawAmount();

  std::string id;
  std::string title;
  EffectCode code = EffectCode::None;
  List<StatusKind> kinds;
  List<int> counts;
  int amount = 0;
  int min = 0;
  int max = 0;
  int extraValue = 0;
  int offerNumber = 0;   ///< Counted from 1.
  std::string targetId;  ///< Empty when the text names none.
  List<std::string> names;
  std::string parameterText;
};

/// The effect entries that challenges, encounters, modifiers and twists share.
class EffectEntryTable {
 public:
  static void Load();

  static RowMap<EffectEntry> entries;
};

}  // namespace pebblor
