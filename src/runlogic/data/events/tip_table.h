#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class CharacterOffer;
class EncounterDefinition;
class StoryEventPool;
class TutorialText;

/// The tips that a save keeps track of, by name.
enum class TipId { None, Upgrades, Gear, Relics, Seals, Characters, Destinations };

/// A hint that the game gives once, by a line, a visit, a story or an encounter. Rows of one tip share its state.
class TipDefinition : public Object {
 public:
  /// Describes the moment at which a tip is asked for.
  using Context = OrderedMap<std::string, std::string>;

  bool IsPending() const;
  bool WasShown() const;
  void MarkShown() const;
  /// A row with a context condition needs a context; a row without one needs none to be given.
  bool IsCandidate(const Context* context) const;
  bool MatchesContext(const Context& context) const;
  bool IsDismissed() const;
  void RunActions() const;
  /// The tip's words as they are spoken now, with the party die that they speak of named where they name one.
  std::string SpokenText() const;

  /// Stands for the first party die with a sealed face: the word on seals names the die it is about, since the mark
  /// may sit on a side of the die that the player does not see.
  static constexpr std::string_view kSealedDieToken = "{sealedDie}";

  std::string id;
  int order = 0;  ///< The higher comes first.
  bool shownByActions = false;
  TipId tipId = TipId::None;
  Ref<CharacterOffer> characterOffer;
  Ref<StoryEventPool> storyPool;
  Ref<EncounterDefinition> encounter;
  Ref<TutorialText> tutorialText;
  Json condition;         ///< Without one the tip never shows.
  Json dismissCondition;  ///< Tested against the profile's strings.
  Json contextCondition;
  Json actions;
};

/// The tips.
class TipTable {
 public:
  static void Load();
  /// In file order. While a tip is pending, only its rows count.
  static List<Ref<TipDefinition>> GetCandidates(const TipDefinition::Context* context = nullptr);
  /// The pending tips that have become pointless.
  static List<TipId> ListDismissible();

  static RowMap<TipDefinition> tips;
};

}  // namespace pebblor
