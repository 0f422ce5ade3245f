#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

enum class GoalKind {
  None = 0,
  Pattern = 1,    ///< A grid of items must lie somewhere on the board.
  Counter = 2,    ///< Items of one kind are counted up to a target.
  Progress = 3,   ///< Steps are counted.
  Condition = 4,  ///< A named condition must hold.
};

/// A parsed pattern: the item that each of its cells needs, and the glyph written there.
class GoalInstance : public Object {
 public:
  /// Both texts have a line per row. Throws when a line is longer than the first, or has too few glyphs.
  GoalInstance(std::string_view kindsText, std::string_view glyphText);

  int Rows() const { return kinds.Count(); }
  int Columns() const { return kinds[0].Count(); }

  List<List<char32_t>> glyphs;   ///< By row, then column.
  List<List<StatusKind>> kinds;  ///< None matches any cell.
};

/// What a challenge or a modifier asks of the player.
class GoalDefinition : public Object {
 public:
  /// Whether the pattern's kinds are chosen from what lies on the board when the goal is shown.
  bool IsBoardDerived() const;
  void BuildFromBoard();
  /// Gives a counter goal the kind that its placeholder stands for now.
  void ResolveCounterKind();

  std::string id;
  GoalKind kind = GoalKind::None;
  StatusKind itemKind = StatusKind::None;
  char32_t glyph = U'-';
  int drawValue = 0;         ///< The difficulty by which a random goal is drawn.
  int target = 0;            ///< The count to reach, or the condition's parameter.
  std::string parameterKey;  ///< The run variable that holds the target, or the condition's key.
  std::string patternText;
  Ref<GoalInstance> pattern;
  int steps = 0;
  std::string description;
};

/// The catalogue of goals.
class GoalTable {
 public:
  /// How patterns and the item column spell the kinds.
  static constexpr std::string_view kEmberName = "현";
  static constexpr std::string_view kDewName = "터";
  static constexpr std::string_view kMossName = "야";
  static constexpr std::string_view kSparkName = "*";
  static constexpr std::string_view kAshName = "#";
  /// A pattern with two of these takes their kinds from the board: the same kind for equal markers.
  static constexpr std::string_view kBoardMarkers[] = {"X", "Y"};

  static void Load();
  static GoalKind ParseKind(std::string_view name);
  static StatusKind ParseItemKind(std::string_view name);
  static char32_t GlyphForKind(StatusKind kind);
  /// A goal of this kind and draw value that depends on neither the run nor the board, or null.
  static Ref<GoalDefinition> PickRandom(GoalKind kind, int value);
  /// Rebuilds the pattern with the kinds that its placeholders stand for now.
  static void PrepareGoal(Ref<GoalDefinition> goal);

  static RowMap<GoalDefinition> goals;
};

}  // namespace pebblor
