#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/list.h"

namespace pebblor {

/// The ways in which the damaged-input tool spoils a file.
enum class Damage { CutShort, Mutated, WronglyTyped, DeeplyNested, OutOfRange, TooLarge, HugeCount };

inline constexpr int kDamageCount = 7;

std::string_view DamageName(Damage damage);

/// What a text form reads: its special characters, and the pairs that open and close a level of it.
struct TextForm {
  std::string_view syntax;
  List<std::pair<std::string, std::string>> levels;
};

/// Spoils texts by one seeded stream, so that the same case number gives the same bytes again.
class Damager {
 public:
  explicit Damager(std::uint64_t seed) : random(seed) {}

  int Below(int count) { return count <= 1 ? 0 : static_cast<int>(random() % static_cast<std::uint64_t>(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class T>
  const T& Pick(const List<T>& choices) {
    return choices[Below(choices.Count())];
  }

  /// A text in the JSON form: whatever the damage does, it does it to a value where that makes sense.
  std::string DamageJson(std::string_view text, Damage damage);
  /// A text in a form of its own, such as speech or rich text.
  std::string DamageText(std::string_view text, Damage damage, const TextForm& form);

 private:
  std::string CutShort(std::string_view text);
  std::string Mutate(std::string_view text, std::string_view syntax);
  std::string MistypeText(std::string_view text, std::string_view syntax);
  std::string NestText(std::string_view text, const TextForm& form);
  /// One value of the kind that `fits` accepts, if there is one, written as `literal` instead.
  std::string ReplaceLiteral(const Json& parsed, bool (*fits)(const Json&), std::string_view literal);
  /// One object given a great many members more, alike to those that it has.
  std::string Widen(const Json& parsed);
  std::string InsertPiece(std::string_view text, std::string_view piece);
  /// Deep, but mostly within what the JSON reader takes, so that the loaders see deep values too.
  int NestingDepth();

  std::mt19937_64 random;
};

/// One field of a saved run, and one way in which a damaged file might hold it: out of range, emptied, or naming what
/// the game does not have.
struct RunDamage {
  std::string field;
  std::string how;
  std::function<void(Json& run)> spoil;
};

/// Every field that a continued run reads, each spoilt in each way that suits its type, in a fixed order.
List<RunDamage> SavedRunDamages();

/// The same for what a run keeps of a place's scene that it stands in: the stops of its track that were taken, the
/// one it stands at and the one before, and the scene's own tallies. The first leaves the run as it was saved.
List<RunDamage> PlaceSceneDamages();

}  // namespace pebblor
