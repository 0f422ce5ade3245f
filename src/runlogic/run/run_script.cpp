// The run manager as the executor of the run's script.

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/scene_tutorial.h"

namespace pebblor {
namespace {

/// The level that the last run must have reached to earn the next one a relic.
constexpr int kVeteranLevel = 10;

Ref<SpeechRequest> NewSpeech(const std::string& text, const std::string& speaker, Callback<void()> onDone = {}) {
  const auto speech = New<SpeechRequest>(text);
  speech->currentSpeakerName = speaker;
  speech->completionCallback = onDone;
  return speech;
}

bool DialoguesAreOn() { return !GameManager::Instance()->dialoguesDisabled; }

void StartScriptEncounter(Ref<ScriptCommand> command, bool tracked) {
  EncounterController::Instance()->StartById(
      command->target, {.tier = command->parameter, .turnLimitEnabled = false, .command = tracked ? command : nullptr});
}

}  // namespace

// The script index already points past the command that ran last, so its closing words are found
// one place before it. If there are any, the next command waits until the speech calls back;
// otherwise it runs at once. At index 0 there is no last command.
void RunManager::Advance(bool skipUnlockStep) {
  if (hasEnded) return;
  const Ref<ScriptCommand> last = script.HasIndex(scriptIndex - 1) ? script[scriptIndex - 1] : nullptr;
  if (last && last->HasPostDialogue() && DialoguesAreOn()) {
    DialogueManager::Instance()->Enqueue(
        NewSpeech(last->postDialogue, last->postSpeaker, {this, [this] { RunNextCommand(); }}));
  } else {
    RunNextCommand(skipUnlockStep);
  }
}

Callback<void(bool)> RunManager::Continuation() { return {this, &RunManager::Advance}; }

void RunManager::RunNextCommand(bool skipUnlockStep) {
  if (hasEnded) return;
  // A set scriptFinish takes over the end of the script. EndRun is for the other runs, and for one
  // told to stop after the current command even though commands remain.
  if (scriptIndex >= script.Count() && scriptFinish) return scriptFinish();
  if (scriptIndex >= script.Count() || endAfterCurrent) {
    EndRun(true);
    return;
  }
  // A visit or a tip leaves the command next in line, so that the advance that follows it comes back here.
  const Ref<ScriptCommand> command = script[scriptIndex];
  if (command->type == CommandType::CharacterStop && OfferMatchingCharacter()) return;
  const bool isMapStep = command->type == CommandType::MapStep;
  if (isMapStep && ShowMapStepTip()) return;
  ExecuteWithDialogue(command, isMapStep && skipUnlockStep);
}

// True means that a visit was requested and the stop itself has not run. A rule already in
// rewardRules counts as no match, so when the same stop comes up again it can go ahead instead of
// repeating the visit.
bool RunManager::OfferMatchingCharacter() {
  const Ref<SaveData> save = CurrentSave();
  const Ref<CharacterOfferRule> rule = CharacterOfferTable::PickMatching(
      save->GetDifficultyLevel(), save->GetWinsAtLevel(), 0, save->contentUnlocks->HighestLevel());
  if (!rule || !rewardRules.AddUnique(rule)) return false;

  save->discovered->Add(rule);
  SteamAchievements::Instance()->OnOfferRuleDiscovered(rule);
  RequestCharacterDialogue(rule->offer);
  return true;
}

// True means that something is shown in place of the step for now. A visiting character goes
// first, and a spoken line is tried only without one.
bool RunManager::ShowMapStepTip() {
  const auto tips = TipDirector::Instance();
  if (const Ref<TipDefinition> visit = tips->FindOfferTip().row; visit && visit->characterOffer) {
    tips->QueueTip(visit);
    RequestCharacterDialogue(visit->characterOffer);
    return true;
  }

  const Ref<TipDefinition> line = tips->FindTip({}).row;
  if (!line || !line->tutorialText) return false;
  const auto speech = NewSpeech(line->SpokenText(), {}, {this, [this] { Advance(); }});
  // The tip is queued only once its speech has passed the check; a line that fails it leaves the
  // map step to run at once.
  if (!speech->PrepareAndCheck()) return false;
  tips->QueueTip(line);
  DialogueManager::Instance()->Enqueue(speech);
  return true;
}

// The opening words are queued without a callback, so the command runs straight away and does not
// wait for them, unlike the command that follows closing words in Advance.
void RunManager::ExecuteWithDialogue(Ref<ScriptCommand> command, bool skipUnlockStep) {
  if (command->HasPreDialogue() && DialoguesAreOn()) {
    DialogueManager::Instance()->Enqueue(NewSpeech(command->preDialogue, command->preSpeaker));
  }
  ExecuteCommand(command, skipUnlockStep);
}

void RunManager::ExecuteCommand(Ref<ScriptCommand> command, bool skipUnlockStep) {
  // Raised before the command runs, because AddScriptDie reads the command at this index as the
  // one that follows, and Advance takes the one before it as the last.
  ++scriptIndex;
  lastCommandType = command->type;
  const CommandResult result = RunCommand(command, skipUnlockStep);
  // Advance can run the following commands inside this call, so commandExecuted comes in reverse:
  // for two commands that go on and a map step after them, with no speech between, the map step is
  // announced first, then the second command, then the first. The quiet results skip the
  // announcement.
  if (result == CommandResult::GoOn || result == CommandResult::GoOnQuietly) Advance();
  if (result == CommandResult::GoOn || result == CommandResult::Wait) commandExecuted.Raise(command);
}

// The result decides whether ExecuteCommand goes on by itself. Whatever falls to the default
// waits, and the script then stands still until something calls Advance.
RunManager::CommandResult RunManager::RunCommand(Ref<ScriptCommand> command, bool skipUnlockStep) {
  const auto dice = DiceInventory::Instance();
  switch (command->type) {
    case CommandType::RefreshCoins: AddCoins(0); return CommandResult::GoOn;
    case CommandType::GiveCoins: AddCoins(command->value); return CommandResult::GoOn;
    case CommandType::Checkpoint:
    case CommandType::CharacterVisit: return CommandResult::GoOn;
    case CommandType::DiceOffer: OfferDice(command); return CommandResult::GoOn;
    case CommandType::RemoveDie: dice->RemoveDieByName(command->target); return CommandResult::GoOn;
    case CommandType::RemoveAllDice: dice->ClearAll(); return CommandResult::GoOn;
    case CommandType::ShowCodexEntry: return ShowCodexEntry(command);
    case CommandType::AddDie: return AddScriptDie(command);
    case CommandType::UnlockNotices: return PrepareMapSwitch();
    case CommandType::EnterNode: return RunNodeContent();
    default: HandOverToPlayer(command, skipUnlockStep); return CommandResult::Wait;
  }
}

void RunManager::HandOverToPlayer(Ref<ScriptCommand> command, bool skipUnlockStep) {
  switch (command->type) {
    case CommandType::CharacterStop: return OfferDice(command);
    case CommandType::MapStep: return RunMapStep(command, skipUnlockStep);
    case CommandType::StartEncounter: return StartScriptEncounter(command, false);
    case CommandType::StartTrackedEncounter: return StartScriptEncounter(command, true);
    case CommandType::TemplateNode: return EnterEventNode(CommandTemplateTable::GetTemplate(command->target));
    case CommandType::DieReward:
      LogCommand(command->type);
      CommandQueue::OfferDie(DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(command->target)));
      return CommandQueue::Advance();
    case CommandType::EncounterThenTutorial:
      StartScriptEncounter(command, true);
      // The sequence gets an empty callback, so its end does not move the script on; the tutorial
      // cases below pass the continuation instead.
      return EncounterTutorial::Instance()->PlaySequence(command->tag, {}, false);
    case CommandType::AddDieThenTutorial: DiceInventory::Instance()->AddDieByName(command->target); [[fallthrough]];
    case CommandType::PlayEncounterTutorial:
      return EncounterTutorial::Instance()->PlaySequence(command->tag, Continuation(), false);
    case CommandType::PlayRunTutorial: return PlayTutorialSequence(command->tag);
    default: return;
  }
}

void RunManager::PlayTutorialSequence(const std::string& id) {
  // The scene that holds its own tutorial plays the script's sequences itself; elsewhere the run tutorial does.
  if (const auto scene = FindObjectOfType<SceneTutorial>()) return scene->PlaySequence(id, Continuation());
  RunTutorial::Instance()->PlaySequence(id, Continuation());
}

void RunManager::LogCommand(CommandType type) {
  const Ref<PlaceDefinition> place = CurrentPlace();
  CommandQueue::CreateCommand(type, level, place ? place->id : std::string());
}

// A command that names dice offers exactly those; one without ids asks for an offer of kOfferSize
// instead.
void RunManager::OfferDice(Ref<ScriptCommand> command) {
  LogCommand(command->type);
  if (command->ids.IsEmpty()) {
    encounterRequested.Raise(kOfferSize, true, currentNodeContent, nullptr, false);
  } else {
    dieOfferRequested.Raise(command->ids.Map(&DieCatalogue::GetByName), true);
  }
}

// The rules are ticked before the choices are shown and the snapshot is written. A resumed run
// passes skipUnlockStep for that reason, or each reload would tick them once more for the same
// step.
void RunManager::RunMapStep(Ref<ScriptCommand> command, bool skipUnlockStep) {
  if (!skipUnlockStep && command->tag != script_keys::kQuietStepTag) UnlockManager::Instance()->TickRules();
  ShowNextChoices();
  // The run is written when the next stops are offered and when the next map opens, and not in between, so a fight
  // under way is not kept for a player who leaves; the pause menu tells them so.
  if (!isAborted && !GameManager::Instance()->noSave) SaveManager::SaveRunSnapshot();
}

// The key grows in a fixed order: the target, then for the finale a separator and the scene's
// variant, then for a stage other than 0 a separator and its number. A finale with variant X at
// stage 2 is looked up as the target, X and 2, joined in that order.
RunManager::CommandResult RunManager::ShowCodexEntry(Ref<ScriptCommand> command) {
  std::string key = command->target;
  if (key == script_keys::kReminderTarget) key = script_keys::kBriefingTarget;
  if (key == script_keys::kFinaleTarget) {
    key.append(script_keys::kVariantSeparator).append(GetVariable(run_variables::kSceneVariant));
  }
  if (const int stage = GetIntVariable(run_variables::kStoryStage); stage != 0) {
    key.append(script_keys::kStageSeparator).append(std::to_string(stage));
  }

  const Ref<PlaceDefinition> place = GetNextMapEnd();
  const Ref<CodexEntry> entry = place ? CodexTable::Get(place, key) : nullptr;
  // A key without an entry is passed over with no announcement, so a place need not have a text
  // for each stage.
  if (!entry) return CommandResult::GoOnQuietly;
  // The screen gets the target as the script wrote it, not the key built from it.
  hudScreen10Requested.Raise(entry, command->target);
  return CommandResult::Wait;
}

RunManager::CommandResult RunManager::AddScriptDie(Ref<ScriptCommand> command) {
  // A fight's opening words tell of the dice that join just before it; a die that joins as the map opens would come
  // into the tray with no word at all, and says so as in any run.
  const bool mapIsNext = script.HasIndex(scriptIndex) && script[scriptIndex]->type == CommandType::MapStep;
  DiceInventory::Instance()->AddDieByName(command->target, {.announced = mapIsNext});
  const Ref<RunRecord> lastRun = GameManager::Instance()->lastRunRecord;
  // Level 10 in the last run is enough and 9 is not; with no last run there is no relic.
  const bool earnsRelic = command->tag == script_keys::kVeteranBonusTag && lastRun && lastRun->level >= kVeteranLevel;
  if (!earnsRelic) return CommandResult::GoOn;

  LogCommand(CommandType::BonusOffer);
  CommandQueue::relicOffers.mode = RelicOfferMode::FirstTier;
  CommandQueue::Advance();
  // The queue has taken over with the offer, so the script neither advances nor announces the
  // command here.
  return CommandResult::WaitQuietly;
}

RunManager::CommandResult RunManager::PrepareMapSwitch() {
  // A run of one map gets here when it is continued, since every saved run goes on with the two-map script.
  if (!nextMap) {
    // The Wait below keeps ExecuteCommand from advancing a run that has just ended.
    EndRun(true);
    return CommandResult::Wait;
  }
  UnlockManager::Instance()->NotifyRunStarted();
  // Set before GoOn is returned, since ExecuteCommand then advances at once and may run the next
  // command within the same call.
  mapView->advancePending = true;
  mapView->HideInfo();
  return CommandResult::GoOn;
}

}  // namespace pebblor
