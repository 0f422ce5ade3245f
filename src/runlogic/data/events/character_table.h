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

class Archive;
class CharacterOffer;
class PlaceDefinition;
class RunMapNode;

/// A character who visits the party.
class CharacterProfile : public Object {
 public:
  std::string id;
  std::string title;
  std::string key;  ///< The name by which speech refers to the character.
  std::string description;
};

/// One effect of a deal.
class CharacterDealEffect : public Object {
 public:
  /// Fixes the amount of meta points, or marks the offered gear as seen.
  void Prepare();
  void Apply(Ref<CharacterOffer> dealer);

  EffectCode code = EffectCode::None;
  std::string parameters;
  int rolledValue = 0;
};

/// The deal card has a marker for a gift and one for a trade.
enum class DealKind { None, Unused1, Gift, Trade, Wager, Fight, Unused6 };

/// Something that a character lets the player take.
class CharacterDeal : public Object {
 public:
  /// Rolls the amounts, anew at every call.
  void PreviewRewards();
  int MaxEntryValue() const;
  bool IsConditionMet() const;
  void ApplyEffects(Ref<CharacterOffer> dealer);
  bool HasEffect(EffectCode code) const;
  /// Whether it starts an encounter.
  bool HasEffect132() const { return HasEffect(EffectCode::StartEncounter); }

  std::string id;
  List<Ref<CharacterDealEffect>> effects;
  DealKind kind = DealKind::None;
  std::string title;
  std::string text;
  std::string note;
  Json variableChanges;
  Json condition;
};

/// A visit: who comes, what they say, and their deals.
class CharacterOffer : public Object {
 public:
  /// Whether the speakers that its text needs are there.
  bool IsSpeakable() const;

  /// What the speaker says now: `firstText` to a profile that has never met the speaker, where the offer has one;
  /// else `text` or one of `otherTexts`, as the run's seed chooses, moving on by one for each earlier visit of the run.
  const std::string& Greeting() const;
  /// How many visits of the run so far came with this offer.
  int VisitsThisRun() const;
  /// Remembers in the profile that the speaker has been met.
  void MarkMet() const;

  std::string id;
  std::string text;
  /// For a text that greets an old acquaintance ("Back again?"), the words of a first meeting.
  std::string firstText;
  /// Said in place of `text` on some runs, so that a visit that every profile meets at the same point of its first
  /// run does not open each new profile's run with the same words.
  List<std::string> otherTexts;
  Ref<CharacterProfile> profile;
  bool flag = false;
  List<Ref<CharacterDeal>> deals;
};

/// A pool of visits for the map's nodes.
class CharacterSet : public Object {
 public:
  Ref<CharacterOffer> PickRandom() const;

  std::string name;
  List<Ref<CharacterOffer>> offers;
};

/// A visit that waits on the link into a map node.
class NodeOfferRecord : public Object {
 public:
  void CaptureForSave();
  void ResolveAfterLoad();
  void Serialize(Archive& archive);

  Ref<CharacterOffer> offer;
  Ref<RunMapNode> firstNode;  ///< The node that holds the offer.
  Ref<PlaceDefinition> firstPlace;
  Ref<RunMapNode> secondNode;  ///< The node from which it is reached.
  Ref<PlaceDefinition> secondPlace;
  std::string offerId;
  std::string firstPlaceId;
  std::string secondPlaceId;
};

/// The visiting characters and what they offer.
class CharacterTable {
 public:
  static void LoadDealEffects();
  static void LoadProfiles();
  static void LoadDeals();
  static void LoadOffers();
  static void LoadSets();

  static Ref<CharacterProfile> GetProfile(std::string_view key);
  static Ref<CharacterSet> GetSet(std::string_view name);
  static DealKind ParseDealKind(std::string_view name);

  static RowMap<CharacterProfile> profiles;
  static RowMap<CharacterDeal> deals;
  static RowMap<CharacterOffer> offers;
  static RowMap<CharacterSet> sets;
  static RowMap<CharacterDealEffect> dealEffects;
};

}  // namespace pebblor
