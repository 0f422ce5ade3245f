#pragma once

#include <optional>
#include <string>

#include "runlogic/actions/commands/command.h"

namespace pebblor {

class CharacterDeal;
class CharacterOffer;
class ConsumableDefinition;
class Die;
class DieDefinition;
class Gear;
class GearDefinition;
class RelicDefinition;
class RunEvent;
class RunEventPool;
class StoryEvent;
class StoryEventPool;

/// The draw of three relics that ends a step.
enum class RelicOfferMode {
  None = 0,
  AnyTier = 1,
  HigherTier = 2,  ///< Never the first tier.
  FirstTier = 3,
};

/// The relics that the current step puts on offer.
struct RelicOfferGroup {
  /// Each is offered on its own.
  List<Ref<RelicDefinition>> relics;
  /// The three to choose from; empty until `CommandQueue::Advance` has drawn them.
  List<Ref<RelicDefinition>> drawn;
  RelicOfferMode mode = RelicOfferMode::None;
};

/// What the run report tells about one die of the party.
class DieEntry : public Object {
 public:
  DieEntry() = default;
  explicit DieEntry(Ref<Die> die);

  void Serialize(Archive& archive);

  std::string dieId;
  /// The key of its gear, or empty.
  std::string gearId;
  int sealCount = 0;
  int unsealCount = 0;
  /// 1 after the die's first upgrade, 2 after any later one.
  int marker = 0;
  std::optional<int> extraCount;
  bool extraFlag = false;
  Ref<Die> die;
};

/// The run's record keeper. It holds the command of the step in progress, the finished ones, and the rewards that the
/// step has put on offer. Whatever is reported to it goes to the current command, and is dropped when there is none.
class CommandQueue {
 public:
  /// Forgets the run, but for `dialogueBypass`.
  static void Reset();
  /// Starts a step and empties the offers. A type that has no kind of command leaves the previous one current.
  static void CreateCommand(CommandType type, int value, const std::string& target);
  /// Ends the step: files its command, prepares its relic offers, and lets the run go on.
  static void Advance();
  /// Files the current command as the one in which the run was lost.
  static void FinishLostRun();
  static void ClearCurrent();
  static void SetDialogueBypass() { dialogueBypass = true; }
  static void ResetOfferGroup();
  static void RestoreHistory(List<Ref<Command>> commands);
  static void ContinueAfterDialogue();
  static Ref<CommandOutcome> CurrentOutcome();
  /// The turns of all finished commands.
  static int TotalTurnsTaken();

  static void OfferDie(Ref<Die> die);

  /// An encounter has started.
  static void ForwardEvent(Ref<EncounterDefinition> definition);
  static void RecordChallenges(int turn, int round, const List<Ref<ChallengeDefinition>>& challenges);
  static void RecordTurnReached(int turn, int round);
  /// An encounter was closed without its rewards.
  static void CloseEncounter(int turn, int round);
  static void RefreshCurrent();
  /// A `valueText` that is no number counts as 0.
  static void NotifyEncounterSetup(const std::string& name, const std::string& valueText);

  static void ReportDiceOffered(const List<Ref<Die>>& dice);
  static void ReportGearOffered(const List<Ref<GearDefinition>>& rows);
  static void ReportConsumablesOffered(const List<Ref<ConsumableDefinition>>& rows);
  static void ReportStoryEventChoices(Ref<StoryEventPool> pool, const List<Ref<StoryEvent>>& choices);
  static void ReportStoryEventChosen(Ref<StoryEvent> choice);
  static void ReportRunEventChoices(Ref<RunEventPool> pool, const List<Ref<RunEvent>>& choices);
  static void ReportRunEventChosen(Ref<RunEvent> choice);
  static void ReportDealsOffered(Ref<CharacterOffer> source, const List<Ref<CharacterDeal>>& deals);
  static void ReportDealChosen(Ref<CharacterDeal> deal);

  static void LogCoins(int amount);
  /// Coins only, beside `LogCoins`, which upgrade points also go through.
  static void LogCoinsGained(int amount);
  static void LogCoinsSpent(int amount);
  static void LogTurnCoinsSpent(int amount);
  static void LogMetaPointsGained(int amount);
  static void LogMetaPointsLost(int amount);
  static void LogUpgradePointsGained(int amount);
  static void LogUpgradePointsSpent(int amount);
  static void LogConsumableGained(Ref<ConsumableDefinition> item);
  static void LogConsumableUsed(Ref<ConsumableDefinition> item);
  static void LogProgressEvent(const std::string& rowId, OutcomeEventCode code);
  /// Ignores an id that is no row of the relic table.
  static void LogRelicEvent(const std::string& relicId, OutcomeEventCode code);
  /// These two also keep the die's entry up to date.
  static void LogDieEvent(Ref<DieDefinition> definition, OutcomeEventCode code);
  static void LogItemEvent(const std::string& itemId, const std::string& dieId, OutcomeEventCode code);
  static void CountProgressFirst();
  static void CountProgressSecond();

  /// The die entries are kept whether or not a command is current.
  static void AddDieEntry(Ref<Die> die);
  static void RemoveDieEntry(Ref<Die> die);
  static Ref<DieEntry> FindDieEntry(const std::string& dieId);
  static Ref<DieEntry> CountDieSeal(Ref<Die> die);
  static Ref<DieEntry> CountDieEntryUnseal(Ref<Die> die);

  /// It stays current after `Advance`, until the next one replaces it.
  static Ref<Command> current;
  static List<Ref<Command>> history;
  static List<Ref<DieEntry>> dieEntries;
  static Ref<Die> offeredDie;
  static List<Ref<Gear>> offeredGear;
  static RelicOfferGroup relicOffers;
  /// The dealer has left, so `Advance` goes to the hub instead of back to the dialogue.
  static bool dialogueBypass;
};

}  // namespace pebblor
