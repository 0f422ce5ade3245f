#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class DieDefinition;
class EffectEntry;

/// A card in one of an encounter's three slots: a goal, and what happens when it is claimed.
class ChallengeDefinition : public Object {
 public:
  /// The id of every challenge that Instantiate makes.
  static constexpr std::string_view kInstanceId = "instance";

  /// A repeating copy with a random goal of the same value: a counter after a pattern, else a pattern.
  static Ref<ChallengeDefinition> Instantiate(Ref<ChallengeDefinition> source);
  Ref<EffectEntry> GetEntryByCode(EffectCode code) const;
  bool IsConditionMet() const;
  void RunActions() const;
  /// Makes the reward die the current command's offer, once.
  void OfferRewardDie();

  std::string id;
  std::string title;  ///< For authors; the card shows the display title.
  std::string displayTitle;
  std::string description;
  std::string goalId;
  int goalValue = 1;
  std::string extraText;
  List<Ref<EffectEntry>> effects;

  bool closesOthers = false;       ///< The other slots are marked, and so closed, until this one is done.
  bool outsideChoice = false;      ///< It starts locked, and starts afresh when a die is chosen or another is claimed.
  bool completesTogether = false;  ///< Grouped with the others of its sort: all must be met, and complete as one.
  bool keepsPanels = false;        ///< Its slot moves on when any other challenge completes.
  bool givesUpgradePoint = false;  ///< Claiming it wins the encounter.
  bool showsPanelB = false;        ///< Completing it moves all other slots on.
  bool showsPanelA = false;        ///< Completing it moves the neighbouring slots on.
  bool altLayout = false;          ///< It completes by itself, quietly.
  bool extraFlag = false;          ///< It stays in its slot when completed, and cannot be claimed.
  bool repeats = false;            ///< It comes again and again, each time with a random goal.

  Json condition;
  Json actions;
  Ref<DieDefinition> rewardDie;  ///< Chosen when the card's text is filled in.
};

/// The catalogue of challenges.
class ChallengeTable {
 public:
  static void Load();

  static RowMap<ChallengeDefinition> challenges;
};

}  // namespace pebblor
