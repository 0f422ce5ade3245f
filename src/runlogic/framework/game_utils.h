#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Board;
class ColorPalette;
class GoalInstance;
class Json;
class UiTweenConfig;

/// The helpers that the whole game shares: random draws, colours, goal patterns, conditions and authored texts.
class GameUtils {
 public:
  static constexpr std::string_view kTrue = "true";
  static constexpr std::string_view kFalse = "false";
  static constexpr std::string_view kValuePlaceholder = "{value}";
  /// Pass this to Shuffle to leave the generator as it is.
  static constexpr int kNoSeed = -1;

  static Ref<ColorPalette> GetColorPalette();
  static Ref<UiTweenConfig> GetUiTweenConfig();

  /// Shuffles in place. A seed of 0 or more reseeds the global generator first.
  template <class T>
  static List<T>& Shuffle(List<T>& list, int seed = kNoSeed);
  /// Up to `count` elements, drawn without putting them back.
  template <class T>
  static List<T> PickDistinct(List<T> pool, int count);
  /// One of an enumeration's members, by a position drawn from `minimum` up to but not
  /// including `maximum`. A maximum of 0 means up to the last member.
  template <class E>
  static E RandomEnumValue(int minimum, int maximum);
  static int RollOneToThree();
  /// Reseeds the global generator, and draws from 0 to `maximum` - 1.
  static int SeededRange(int seed, int maximum);
  /// A value in [0, 1) that depends on the seed alone.
  static double SeededValue(int seed);
  /// An index drawn by weight from the seed alone; -1 when there are no weights.
  static int WeightedPickSeeded(const List<float>& weights, int seed);

  /// Maps a value from one range onto another, without clamping.
  static float Remap(float value, float fromStart, float fromEnd, float toStart, float toEnd);
  /// Takes a fraction off a price. A negative fraction is a surcharge.
  static int ApplyDiscount(int price, float fraction);

  static Color GetTypeColor(StatusKind type);
  static Color GetTypeColorAlt(StatusKind type);
  static Color GetPresetColor(int type);
  /// White when the text is no colour.
  static Color ParseHtmlColor(std::string_view text);
  /// "RRGGBBAA"
  static std::string ColorToHex(Color color);

  /// Whether the items on the board form the goal's pattern anywhere.
  static bool PatternFitsBoard(Ref<Board> board, Ref<GoalInstance> pattern);
  /// Fills the two X or Y placeholders of a pattern with item kinds, preferring a goal that is not met already.
  static Ref<GoalInstance> PickUnmetGoalPattern(Ref<Board> board, std::string_view templateText);
  /// 1 right, 2 towards the player, 3 left, 4 away; otherwise zero.
  static Vec3 DirectionFromIndex(int index);

  static bool MentionsDieClass(std::string_view text);
  static bool MentionsDieName(std::string_view text);
  /// Asked with a language index: whether that language inflects a keyword with a suffix.
  static bool IsKindOneOrFour(int kind) { return kind == 1 || kind == 4; }

  static ConditionEvaluator MakeConditionEvaluator(ConditionEvaluator::Lookup lookup);
  static ConditionEvaluator MakeConditionEvaluatorFromTable(const OrderedMap<std::string, std::string>& values);
  static bool EvaluateCondition(const Json& condition);
  /// The live value of a name from variable_names.h, or else the current save's profile value.
  static std::string ResolveVariable(const std::string& name);
  /// Empty when the name has none of the three prefixes.
  static std::string ResolvePrefixedVariable(const std::string& name);

  /// Turns the short tokens of authored texts, such as [ember], into rich text.
  static std::string ReplaceTextTokens(std::string_view text);
  /// The same for gear and goal cards, which have accents of their own.
  static std::string ReplaceTextTokensAlt(std::string_view text);
  /// The inline icon of an item kind.
  static std::string GetTypeTag(StatusKind type);
  static std::string ReplaceValueToken(std::string_view text, int value);
  static std::string NormalizeText(std::string_view text);
  /// Fills in the lines that depend on what the save has unlocked at the current place.
  static std::string ResolveProgressPlaceholders(std::string_view text);

  /// Reads one entry of a text such as `count:2,id:"Acorn",cells:[1,2]`, or gives T's default. Keys are matched as
  /// substrings, so none may occur inside another entry. T is bool, int, float, std::string or Json.
  template <class T>
  static T GetTaggedValue(std::string_view text, std::string_view key);
  /// Reads a bracketed entry of such a text. T is int, std::string or Json.
  template <class T>
  static List<T> GetTaggedList(std::string_view text, std::string_view key);
};

template <class T>
List<T>& GameUtils::Shuffle(List<T>& list, int seed) {
  if (seed >= 0) Random::InitState(seed);
  for (int i = 0; i < list.Count(); ++i) {
    const int first = Random::Range(0, list.Count());
    const int second = Random::Range(0, list.Count());
    std::swap(list[first], list[second]);
  }
  return list;
}

template <class T>
List<T> GameUtils::PickDistinct(List<T> pool, int count) {
  List<T> picks;
  while (picks.Count() < count && !pool.IsEmpty()) {
    picks.Add(pool[Random::Range(0, pool.Count())]);
    pool.Remove(picks.Last());
  }
  return picks;
}

template <class E>
E GameUtils::RandomEnumValue(int minimum, int maximum) {
  const List<E> members = EnumValues<E>();
  return members[Random::Range(minimum, maximum != 0 ? maximum : members.Count())];
}

}  // namespace pebblor
