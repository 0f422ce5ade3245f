/*
 * Draws the parts of a goal card that show what is asked and how far the player has come. A
 * pattern section lays its grid out over a flat list of icon cells and can test the pattern
 * against the board. The counter and progress sections share Redraw, which limits the count by the
 * target, so a setup must fix the target before it draws. A keyed counter also adds each counted
 * item to a run variable, from which the next SetupKeyed works out what is left.
 */
#include "runlogic/ui/screens/goals/goal_sections.h"

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/small_panels.h"

namespace pebblor {
namespace {

/// In the order of the library's pattern sprites. The sprite after them is that of Ash.
constexpr std::u32string_view kSpecialGlyphs = U"\uAC19\uB0B1\uB2FD";

Ref<Sprite> SpriteOf(StatusKind kind, char32_t glyph, bool inPattern) {
  const Ref<AssetLibrary> library = AssetLibrary::Instance();
  // The glyph is tested before the kind, so an Ash cell with a special glyph gets the glyph's
  // picture. The position in kSpecialGlyphs is the sprite index, 0 to 2, and Ash takes index 3, so
  // the library needs at least four pattern sprites.
  if (GoalIconCell::IsSpecialGlyph(glyph)) return library->patternSprites[static_cast<int>(kSpecialGlyphs.find(glyph))];
  if (kind == StatusKind::Ash) return library->patternSprites[static_cast<int>(kSpecialGlyphs.size())];
  return inPattern ? library->anyItemSprite : library->emptyCellSprite;
}

// An empty result is how Setup learns that a cell has no item kind and turns off its icon and
// frame.
std::optional<Color> ColorOf(StatusKind kind) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  switch (kind) {
    case StatusKind::Ember: return palette->goalEmberColor;
    case StatusKind::Dew: return palette->goalDewColor;
    case StatusKind::Moss: return palette->goalMossColor;
    case StatusKind::Spark: return palette->goalSparkColor;
    case StatusKind::Tar: return palette->goalTarColor;
    case StatusKind::Ash: return palette->goalAshColor;
    default: return std::nullopt;
  }
}

}  // namespace

void GoalIconCell::Setup(StatusKind kind, char32_t glyph, bool inPattern) {
  const std::optional<Color> color = ColorOf(kind);
  icon->sprite = SpriteOf(kind, glyph, inPattern);
  icon->SetEnabled(color.has_value());
  frame->SetEnabled(color.has_value());
  if (color) icon->color = *color;
  // The symbols follow the order of StatusKind from the value 1 on: a kind with value 3 turns on
  // symbols[2] and turns the others off. A special glyph turns them all off, since its picture
  // already tells it apart.
  for (int i = 0; i < symbols.Count(); ++i)
    symbols[i]->SetEnabled(i + 1 == static_cast<int>(kind) && !IsSpecialGlyph(glyph));
  // With the feature on, the frame keeps whatever colour it already has.
  if (!GameManager::Instance()->features.escalationFeature) {
    frame->color = GameUtils::GetColorPalette()->goalIconFrameColor;
  }
  SetActiveIfChanged(true);
}

bool GoalIconCell::IsSpecialGlyph(char32_t glyph) { return kSpecialGlyphs.find(glyph) != kSpecialGlyphs.npos; }

void GoalPatternSection::Setup(Ref<GoalDefinition> goal) {
  pattern = goal->pattern;
  // A goal may come without a pattern; IsPatternOnBoard then answers false.
  if (!pattern) return;
  // The grid is given at least one column, even for an empty pattern.
  grid->SetColumns(std::max(1, pattern->Columns()));
  RebuildCells();
}

void GoalPatternSection::RebuildCells() {
  // Cells are reused between patterns, so those that a larger one used must be hidden before a
  // smaller one is drawn.
  HideCells();
  const bool nothingAsked = AsksForNothing();
  if (nothingAskedNote) nothingAskedNote->SetActive(nothingAsked);
  // Without a note object the blank cells are drawn after all.
  if (nothingAsked && nothingAskedNote) return;
  const int columns = pattern->Columns();
  // A pattern larger than the section shows what fits.
  for (int row = 0; row < pattern->Rows(); ++row) {
    // The flat index is row * columns + column, so in a pattern 3 wide, row 1 and column 2 use
    // cell 5. With 7 cells, a 3 by 3 pattern shows two full rows and the first cell of the third.
    for (int column = 0; column < columns && row * columns + column < cells.Count(); ++column) {
      cells[row * columns + column]->Setup(pattern->kinds[row][column], pattern->glyphs[row][column], true);
    }
  }
}

bool GoalPatternSection::AsksForNothing() const {
  for (int row = 0; row < pattern->Rows(); ++row) {
    for (int column = 0; column < pattern->Columns(); ++column) {
      // A cell without a kind still asks for something if its glyph is special.
      if (pattern->kinds[row][column] != StatusKind::None ||
          GoalIconCell::IsSpecialGlyph(pattern->glyphs[row][column])) {
        return false;
      }
    }
  }
  return true;
}

void GoalPatternSection::HideCells() {
  for (Ref<GoalIconCell> cell : cells) cell->SetActiveIfChanged(false);
}

bool GoalPatternSection::IsPatternOnBoard() const {
  return pattern && GameUtils::PatternFitsBoard(EncounterController::Instance()->board, pattern);
}

void GoalCountSection::PlayIdleEffect() { effect->Reset(); }

void GoalCountSection::Redraw(int count) {
  // With a target of 5, a count of 7 becomes 5 and a count of -1 becomes 0.
  current = std::max(0, std::min(count, target));
  PrintCounts();
}

void GoalCountSection::PrintCounts() {
  currentLabel->SetText(std::to_string(current));
  targetLabel->SetText(std::to_string(target));
  RebuildLayout();
}

int GoalCountSection::WithBonus(int base, Ref<ChallengeDefinition> owner) {
  // A base of 4 with an encounter total of 2 gives 6, or stays 4 if the owner has extraFlag set.
  return owner->extraFlag ? base : base + EncounterController::Instance()->total;
}

void GoalCounterSection::Configure(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph,
                                   const std::string& variable) {
  eventIcon->Setup(kind, glyph, false);
  owner = challenge;
  countedKind = kind;
  key = variable;
}

void GoalCounterSection::SetupFixed(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph, int baseTarget,
                                    bool keepCount) {
  Configure(challenge, kind, glyph, {});
  // Configure must have run, because WithBonus reads the owner it stores. The minimum of 1 keeps a
  // fresh counter from being reached at a count of 0.
  target = std::max(1, WithBonus(baseTarget, owner));
  // A kept count is cut down to the new target if it is higher.
  SetCurrent(keepCount ? current : 0);
  configured = true;
}

void GoalCounterSection::SetupKeyed(Ref<ChallengeDefinition> challenge, StatusKind kind, char32_t glyph,
                                    const std::string& variable) {
  Configure(challenge, kind, glyph, variable);
  const Ref<RunManager> run = RunManager::Instance();
  const std::string base = run->GetVariable(key);
  const int done = TryParseInt(run->GetVariable(std::string(kProgressPrefix) + key)).value_or(0);
  // If the variable holds 10, the bonus is 2 and 5 are already done, the target is 7. A missing
  // base counts as 0, as does a progress value that is missing or not a number.
  target = std::max(1, WithBonus(base.empty() ? 0 : ParseInt(base), owner) - done);
  // The count starts again from 0 because the earlier progress has already been taken off the
  // target.
  Redraw(0);
  configured = true;
}

bool GoalCounterSection::Advance(StatusKind kind, bool force) {
  // The force flag skips only the match of kinds. A counter that is reached stops counting, so the
  // run variable does not grow past the target either.
  if ((force || kind == countedKind) && !IsReached()) {
    ++current;
    if (!key.empty()) RunManager::Instance()->AddToVariable(std::string(kProgressPrefix) + key, 1);
    SetCurrent(current);
  }
  return IsReached();
}

void GoalCounterSection::SetCurrent(int count) {
  Redraw(count);
  // A counter drawn at 0 stays still; one redrawn with a count above 0 plays the effect, even if
  // the count has not moved.
  if (current > 0) effect->Play();
}

bool GoalCounterSection::Retarget(const std::string& variable, int baseTarget) {
  if (variable != key) return false;
  target = std::max(1, WithBonus(baseTarget, owner));
  // Limits the count by the new target: 4 counted against a target lowered to 3 becomes 3 of 3.
  SetCurrent(current);
  return true;
}

// Count and target are left alone, so a later SetupFixed with keepCount can still pick the count
// up.
void GoalCounterSection::Reset() {
  configured = false;
  key.clear();
}

void GoalProgressSection::Setup(Ref<GoalDefinition> goal) {
  target = goal->steps;
  description->SetText(goal->description);
  Redraw(0);
}

bool GoalProgressSection::Advance() {
  effect->Play();
  // Redraw stops at the target, so a further step at 3 of 3 plays the effect, stays at 3 and
  // returns true again.
  Redraw(current + 1);
  return IsReached();
}

}  // namespace pebblor
