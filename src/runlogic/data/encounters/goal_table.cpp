/*
 * Reads the goals, parses their patterns into grids of kinds and glyphs, and draws goals at
 * random. A pattern may hold placeholders whose kinds are known only during a run. BuildFromBoard
 * settles those that depend on the board, PrepareGoal the others, and ResolveCounterKind does the
 * same for counters. Each writes its result into the goal but leaves patternText alone, so it can
 * be repeated when the run has moved on.
 */
#include "runlogic/data/encounters/goal_table.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/type_cycle.h"

namespace pebblor {

namespace {

// GlyphForKind returns this for Spark instead of the first character of its name, which is only
// the sign that patterns use.
constexpr char32_t kSparkGlyph = U'회';
constexpr char32_t kUnknownGlyph = U'?';

template <class Parts>
bool ContainsAny(std::string_view text, const Parts& parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return Contains(text, part); });
}

// The text must not be empty, as front needs an element. Decoding comes first because a single
// Hangul syllable takes three bytes in UTF-8.
char32_t FirstCharacter(std::string_view text) { return DecodeUtf8(text).front(); }

// Keeps out the goals that would need another step before use: patterns with any placeholder or
// without a parsed grid. Counters must ask for one of the common kinds, while progress and
// condition goals always pass.
bool CanBeDrawn(Ref<GoalDefinition> goal) {
  if (goal->kind == GoalKind::Counter) return std::ranges::count(kCommonKinds, goal->itemKind) > 0;
  if (goal->kind != GoalKind::Pattern) return true;
  return goal->pattern && !goal->IsBoardDerived() && !ContainsAny(goal->patternText, TypeCycle::kAssignmentTokens) &&
         !ContainsAny(goal->patternText, TypeCycle::kCycleTokens);
}

Ref<GoalDefinition> ReadGoal(const Record& record) {
  const auto goal = New<GoalDefinition>();
  goal->id = record.Id();
  goal->patternText = record.Text(column::kPattern);
  // The same text serves as kinds and as glyphs here. A marker such as X is no name of a kind, so
  // its cell is None and matches anything until the pattern is rebuilt. A row without a pattern
  // text keeps a null pattern.
  if (!goal->patternText.empty()) goal->pattern = New<GoalInstance>(goal->patternText, goal->patternText);
  goal->kind = record.Parsed(record.OptionOrEmpty(column::kKind), GoalTable::ParseKind);
  goal->itemKind = record.Parsed(record.OptionOrEmpty(column::kItem), GoalTable::ParseItemKind);
  goal->target = record.Int(column::kTarget, 0);
  goal->drawValue = record.Int(column::kDrawValue, 0);
  goal->steps = record.Int(column::kSteps, 0);
  goal->parameterKey = record.OptionalText(column::kKey);
  goal->description = GameUtils::ReplaceTextTokensAlt(record.OptionalLocalText(column::kDescription));
  return goal;
}

}  // namespace

RowMap<GoalDefinition> GoalTable::goals;

GoalInstance::GoalInstance(std::string_view kindsText, std::string_view glyphText) {
  // Lines are decoded so that columns count characters, not bytes. Carriage returns are removed
  // from the kinds only; one left at the end of a glyph line is never read, since the copying
  // stops at the length of the kinds line.
  const auto kindLines = Split(Replace(kindsText, "\r", ""), '\n').Map(DecodeUtf8);
  const auto glyphLines = Split(glyphText, '\n').Map(DecodeUtf8);
  // The first line sets the width. A shorter line is allowed, and its missing cells keep the value
  // they were filled with: the lines ** and # give a grid of two by two whose last cell is not
  // written.
  const int columns = static_cast<int>(kindLines.First().size());
  kinds = List<List<StatusKind>>::Filled(kindLines.Count(), List<StatusKind>::Filled(columns));
  glyphs = List<List<char32_t>>::Filled(kindLines.Count(), List<char32_t>::Filled(columns));

  for (int row = 0; row < kindLines.Count(); ++row) {
    const std::u32string& line = kindLines[row];
    const int length = static_cast<int>(line.size());
    // This must come before the copying, which relies on both bounds. The glyph text needs at
    // least as many lines as the kinds text, since it is indexed by the same row.
    if (length > columns || line.size() > glyphLines[row].size()) {
      throw Error(fmt::format("line {} of the pattern is too long", row + 1));
    }
    for (int i = 0; i < length; ++i) {
      kinds[row][i] = GoalTable::ParseItemKind(EncodeUtf8(line.substr(i, 1)));
      glyphs[row][i] = glyphLines[row][i];
    }
  }
}

// A single marker anywhere in the text is enough.
bool GoalDefinition::IsBoardDerived() const { return ContainsAny(patternText, GoalTable::kBoardMarkers); }

void GoalDefinition::BuildFromBoard() {
  // Reads the board of the current encounter, so there must be one when this is called.
  pattern = GameUtils::PickUnmetGoalPattern(EncounterController::Instance()->board, patternText);
}

void GoalDefinition::ResolveCounterKind() {
  // A counter without a placeholder keeps the kind that its item column gave it.
  if (kind != GoalKind::Counter || patternText.empty()) return;
  itemKind = TypeCycle::CodeOf(patternText);
  // The glyph is the placeholder's own first character, not the one that GlyphForKind has for the
  // resolved kind.
  glyph = FirstCharacter(patternText);
}

void GoalTable::Load() { TableFile::Localized("goals").Fill(goals, ReadGoal); }

GoalKind GoalTable::ParseKind(std::string_view name) { return EnumNamed<GoalKind>(name); }

// Anything else gives None rather than an error, including an empty cell and the placeholders in a
// pattern.
StatusKind GoalTable::ParseItemKind(std::string_view name) {
  if (name == kEmberName) return StatusKind::Ember;
  if (name == kDewName) return StatusKind::Dew;
  if (name == kMossName) return StatusKind::Moss;
  if (name == kSparkName) return StatusKind::Spark;
  if (name == kAshName) return StatusKind::Ash;
  return StatusKind::None;
}

char32_t GoalTable::GlyphForKind(StatusKind kind) {
  switch (kind) {
    case StatusKind::Ember: return FirstCharacter(kEmberName);
    case StatusKind::Dew: return FirstCharacter(kDewName);
    case StatusKind::Moss: return FirstCharacter(kMossName);
    case StatusKind::Spark: return kSparkGlyph;
    // Ash ends up here as well as None.
    default: return kUnknownGlyph;
  }
}

Ref<GoalDefinition> GoalTable::PickRandom(GoalKind kind, int value) {
  // The draw value must match exactly; no nearby value is tried when the selection is empty.
  return PickOrNone(goals.Rows().Where(
      [&](const auto& goal) { return goal->kind == kind && goal->drawValue == value && CanBeDrawn(goal); }));
}

void GoalTable::PrepareGoal(Ref<GoalDefinition> goal) {
  // Patterns with board markers are left to BuildFromBoard, even if they hold other placeholders
  // too.
  if (goal->patternText.empty() || goal->IsBoardDerived()) return;
  const std::string kindsText = TypeCycle::SubstituteCycle(TypeCycle::SubstituteAssigned(goal->patternText));
  // The glyphs come from the unchanged text, so the placeholders stay visible while the kinds are
  // the current ones. If a substitution made a line longer than its glyph line, the constructor
  // would throw.
  goal->pattern = New<GoalInstance>(kindsText, goal->patternText);
}

}  // namespace pebblor
