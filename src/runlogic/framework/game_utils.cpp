/*
 * Draws random values, looks up and converts colours, adjusts prices and matches goal patterns
 * against a board, all as static helpers. The state kept here is a pair of lazily fetched configs,
 * which the colour lookups by item kind go through. Random draws take two routes: some use or
 * reseed the global generator, so they affect later draws elsewhere, while the weighted pick runs
 * on a generator of its own. Choosing a new goal builds candidate patterns from a template, tests
 * each with the board search, and then draws one from the global generator.
 */
#include "runlogic/framework/game_utils.h"

#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/framework/utilities/subtractive_random.h"

namespace pebblor {
namespace {

constexpr std::string_view kNeutralPreset = "#FFF4DC";
constexpr std::string_view kGoodPreset = "#7BD389";
constexpr std::string_view kBadPreset = "#F2685C";

struct CachedConfigs {
  Ref<ColorPalette> palette;
  Ref<UiTweenConfig> uiTweens;
};

Resettable<CachedConfigs> cached;

// Does no bounds check, so the caller must keep the whole pattern on the board. Pattern cells of
// kind None accept whatever lies there.
bool PatternFitsAt(const Board& board, const GoalInstance& pattern, int top, int left) {
  for (int row = 0; row < pattern.Rows(); ++row) {
    for (int column = 0; column < pattern.Columns(); ++column) {
      const StatusKind kind = pattern.kinds[row][column];
      // Cells are stored row by row: with a width of 5, row 2 and column 3 give index 13.
      const Ref<Cell> cell = board.cells[(top + row) * board.width + left + column];
      if (kind != StatusKind::None && !cell->HasItem(kind)) return false;
    }
  }
  return true;
}

// Positions count decoded characters rather than UTF-8 bytes, so they can index the decoded
// template directly.
List<int> PlaceholderPositions(const std::u32string& glyphs) {
  List<int> positions;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == U'X' || glyphs[i] == U'Y') positions.Add(static_cast<int>(i));
  }
  return positions;
}

}  // namespace

Ref<ColorPalette> GameUtils::GetColorPalette() {
  if (!cached->palette) cached->palette = ConfigAssetRegistry::ColorPalette();
  return cached->palette;
}

Ref<UiTweenConfig> GameUtils::GetUiTweenConfig() {
  if (!cached->uiTweens) cached->uiTweens = ConfigAssetRegistry::UiTweenConfig();
  return cached->uiTweens;
}

int GameUtils::RollOneToThree() { return Random::Range(1, 4); }

int GameUtils::SeededRange(int seed, int maximum) {
  // This leaves the global generator reseeded, so later global draws follow from this seed too.
  Random::InitState(seed);
  return Random::Range(0, maximum);
}

double GameUtils::SeededValue(int seed) { return SubtractiveRandom(seed).NextDouble(); }

int GameUtils::WeightedPickSeeded(const List<float>& weights, int seed) {
  float total = 0;
  for (const float weight : weights) total += weight;
  // With weights 1 and 3 and a drawn value of 0.5, this starts at 2; the first weight leaves 1,
  // which is below 3, so index 1 is picked.
  float remaining = static_cast<float>(SeededValue(seed)) * total;
  for (int i = 0; i < weights.Count(); ++i) {
    if (remaining < weights[i]) return i;
    remaining -= weights[i];
  }
  // Rounding in the float sums can carry the walk past the last weight, which then wins; an empty
  // list gives -1 here.
  return weights.Count() - 1;
}

float GameUtils::Remap(float value, float fromStart, float fromEnd, float toStart, float toEnd) {
  // The two ends of the source range must differ, since their difference is the divisor.
  return (value - fromStart) * (toEnd - toStart) / (fromEnd - fromStart) + toStart;
}

int GameUtils::ApplyDiscount(int price, float fraction) {
  if (fraction == 0) return price;
  const float scaled = static_cast<float>(price) * (1 - fraction);
  // Discounts drop the fraction: 10 at 0.25 gives 7.5, hence 7. Surcharges add one before
  // truncating: 10 at -0.25 gives 13.5, hence 13.
  if (fraction > 0) return static_cast<int>(scaled);
  const int raised = static_cast<int>(scaled + 1);
  return raised == price ? raised - 1 : raised;
}

Color GameUtils::GetTypeColor(StatusKind type) {
  switch (type) {
    case StatusKind::Ember: return GetColorPalette()->emberColor;
    case StatusKind::Dew: return GetColorPalette()->dewColor;
    case StatusKind::Moss: return GetColorPalette()->mossColor;
    case StatusKind::Spark: return GetColorPalette()->sparkColor;
    case StatusKind::Tar: return GetColorPalette()->tarColor;
    case StatusKind::Ash: return GetColorPalette()->ashColor;
    default: return Color::kWhite;
  }
}

Color GameUtils::GetTypeColorAlt(StatusKind type) {
  switch (type) {
    case StatusKind::Ember: return GetColorPalette()->emberAltColor;
    case StatusKind::Dew: return GetColorPalette()->dewAltColor;
    case StatusKind::Moss: return GetColorPalette()->mossAltColor;
    // Kinds without an alternative accent fall back to their main colour.
    default: return GetTypeColor(type);
  }
}

Color GameUtils::GetPresetColor(int type) {
  return ParseHtmlColor(type == 1 ? kGoodPreset : type == 2 ? kBadPreset : kNeutralPreset);
}

Color GameUtils::ParseHtmlColor(std::string_view text) { return Color::FromHtml(text).value_or(Color::kWhite); }

std::string GameUtils::ColorToHex(Color color) {
  std::string hex;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Clamped so that a bright colour above 1 still gives two digits a channel, and the text stays a colour.
    hex += fmt::format("{:02X}", static_cast<int>(Clamp01(channel) * 255));
  }
  return hex;
}

bool GameUtils::PatternFitsBoard(Ref<Board> board, Ref<GoalInstance> pattern) {
  // A pattern taller or wider than the board never enters the loops and so does not fit.
  const int height = board->cells.Count() / board->width;
  for (int top = 0; top + pattern->Rows() <= height; ++top) {
    for (int left = 0; left + pattern->Columns() <= board->width; ++left) {
      if (PatternFitsAt(*board, *pattern, top, left)) return true;
    }
  }
  return false;
}

Ref<GoalInstance> GameUtils::PickUnmetGoalPattern(Ref<Board> board, std::string_view templateText) {
  std::u32string glyphs = DecodeUtf8(templateText);
  const List<int> positions = PlaceholderPositions(glyphs);
  if (positions.Count() != 2) return nullptr;
  // Must be read before the loops below overwrite both placeholders. Two equal letters ask for a
  // pair of one kind; X with Y does not rule such a pair out.
  const bool wantsSameKind = glyphs[positions[0]] == glyphs[positions[1]];

  List<Ref<GoalInstance>> all;
  List<Ref<GoalInstance>> unmet;
  List<Ref<GoalInstance>> unmetOfSameKind;
  for (const StatusKind first : kCommonKinds) {
    for (const StatusKind second : kCommonKinds) {
      glyphs[positions[0]] = GoalTable::GlyphForKind(first);
      glyphs[positions[1]] = GoalTable::GlyphForKind(second);
      const std::string text = EncodeUtf8(glyphs);
      const auto goal = New<GoalInstance>(text, text);
      all.Add(goal);
      if (PatternFitsBoard(board, goal)) continue;
      unmet.Add(goal);
      if (first == second) unmetOfSameKind.Add(goal);
    }
  }
  // Falls back step by step, so that a board already meeting every candidate still yields a goal.
  const auto& choices = wantsSameKind && !unmetOfSameKind.IsEmpty() ? unmetOfSameKind : !unmet.IsEmpty() ? unmet : all;
  return choices[Random::Range(0, choices.Count())];
}

Vec3 GameUtils::DirectionFromIndex(int index) {
  constexpr Vec3 kDirections[] = {kZero, kRight, kBack, kLeft, kForward};
  return index >= 0 && index < std::ssize(kDirections) ? kDirections[index] : kZero;
}

bool GameUtils::MentionsDieClass(std::string_view text) {
  return EnumValues<DieClass>().Any(
      [&](DieClass dieClass) { return dieClass != DieClass::None && Contains(text, EnumName(dieClass)); });
}

bool GameUtils::MentionsDieName(std::string_view text) {
  return DieCatalogue::definitions.Rows().Any([&](Ref<DieDefinition> die) { return Contains(text, die->name); });
}

}  // namespace pebblor
