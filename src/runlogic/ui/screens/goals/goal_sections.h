#pragma once

#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ChallengeDefinition;
class FeedbackPlayer;
class GoalDefinition;
class GameObject;
class GoalInstance;
class GridLayout;
class Image;
class TextLabel;
class TypewriterLabel;

/// One item of a goal: a cell of a pattern, or what a counter counts.
class GoalIconCell final : public UiPanel {
 public:
  /// Shows the cell. One without an item kind stays blank.
  void Setup(StatusKind kind, char32_t glyph, bool inPattern);
  /// Whether the glyph has a picture of its own.
  static bool IsSpecialGlyph(char32_t glyph);

  Ref<Image> frame;
  Ref<Image> icon;
  /// One for each item kind, so that a goal does not speak by colour alone.
  List<Ref<Image>> symbols;
};

/// A goal that asks for a grid of items, somewhere on the board.
class GoalPatternSection final : public UiPanel {
 public:
  void Setup(Ref<GoalDefinition> goal);
  void RebuildCells();
  void HideCells();
  /// The pattern is neither turned nor mirrored.
  bool IsPatternOnBoard() const;

  Ref<GridLayout> grid;
  List<Ref<GoalIconCell>> cells;
  /// Shown in place of the cells of a pattern that asks for no item, which would stand blank and read as a fault.
  Ref<GameObject> nothingAskedNote;

 private:
  bool AsksForNothing() const;

  Ref<GoalInstance> pattern;
};

/// The base of the goals that show a count against a target.
class GoalCountSection : public UiPanel {
 public:
  int CurrentCount() const { return current; }
  bool IsReached() const { return current >= target; }
  void PlayIdleEffect();

  Ref<TextLabel> currentLabel;
  Ref<TextLabel> targetLabel;
  Ref<FeedbackPlayer> effect;

 protected:
  /// Keeps the count between nothing and the target, and prints both.
  void Redraw(int count);
  void PrintCounts();
  /// The encounter's bonus raises a target, unless the challenge fixes it.
  static int WithBonus(int base, Ref<ChallengeDefinition> owner);

  int current = 0;
  int target = 0;
};

/// A goal that counts the items of one kind as they land.
class GoalCounterSection final : public GoalCountSection {
 public:
  /// A keyed counter keeps what it has counted in the run variable of this prefix and its key.
  static constexpr std::string_view kProgressPrefix = "done_";

  void SetupFixed(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph, int baseTarget, bool keepCount);
  /// The target is the run variable `variable`, less what earlier encounters have counted.
  void SetupKeyed(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph, const std::string& variable);
  /// Returns whether the target is reached, also when nothing was counted.
  bool Advance(StatusKind kind, bool force);
  void SetCurrent(int count);
  /// Returns false, and does nothing, for another counter's key.
  bool Retarget(const std::string& variable, int baseTarget);
  bool IsConfigured() const { return configured; }
  void Reset();

  Ref<GoalIconCell> eventIcon;

 private:
  void Configure(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph, const std::string& variable);

  Ref<ChallengeDefinition> owner;
  StatusKind countedKind = StatusKind::None;
  bool configured = false;
  std::string key;
};

/// A goal that counts the steps its owner reports.
class GoalProgressSection final : public GoalCountSection {
 public:
  void Setup(Ref<GoalDefinition> goal);
  bool Advance();
  void SetCurrent(int count) { Redraw(count); }
  bool IsOneShort() const { return current >= target - 1; }

  Ref<TypewriterLabel> description;
};

}  // namespace pebblor
