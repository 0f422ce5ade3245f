/*
 * Reads the scripts of runs from table files into lists of commands, sorted by their order column.
 * Load chooses the file by variant and keeps three of the scripts in shared lists, while the two
 * tutorial readers hand a new list to their caller. The die catalogue has to be loaded first,
 * because rows name their speakers by die and an unknown name is an error.
 */
#include "runlogic/data/run/run_script_table.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/reset.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

using Script = List<Ref<ScriptCommand>>;

constexpr std::string_view kParameterKey = "number";
constexpr std::string_view kDiceKey = "dice";
constexpr std::string_view kLabelKey = record_key::kTitle;
constexpr std::string_view kExtraKey = "extra";

/// The second id of the repair stop.
constexpr std::string_view kRestNodeId = "RestNode";
/// These come only from code.
constexpr CommandType kUnnamedTypes[] = {CommandType::Kind18,     CommandType::GearNode, CommandType::Kind26,
                                         CommandType::Kind40,     CommandType::Kind44,   CommandType::Kind45,
                                         CommandType::BonusOffer, CommandType::Kind46};

// A load clears only the list that it fills, so a reset has to empty all three.
const OnReset resetScripts([] {
  RunScriptTable::placeRunScript.Clear();
  RunScriptTable::tutorialRunScript.Clear();
  RunScriptTable::newRunScript.Clear();
});

std::string ReadSpeaker(const Record& record, std::string_view speakerColumn) {
  // No column or no name means that nobody is named as speaker, which is no error. Only a name
  // that matches no die stops the load.
  const std::string name = record.Has(speakerColumn) ? record.OptionOrEmpty(speakerColumn) : "";
  if (name.empty()) return "";
  const auto die = DieCatalogue::GetByName(name);
  if (!die) throw Error(fmt::format("there is no die named \"{}\"", name));
  return die->title;
}

Ref<ScriptCommand> ReadCommand(const Record& record) {
  const auto command = New<ScriptCommand>();
  // A fraction lets a step be slotted in without renumbering: 2.5 comes between 2 and 3.
  command->order = record.Float(column::kOrder);
  command->kindId = record.FirstId(column::kKind);
  // A row without a kind stops the load instead of becoming a command of type None.
  if (command->kindId.empty()) throw Error("the column must name a kind of command");
  command->type = record.Parsed(command->kindId, RunScriptTable::ParseCommandType);

  // The tagged values are looked up in the first segment of the column only.
  const std::string parameters = record.FirstSegment(column::kParams);
  command->parameter = GameUtils::GetTaggedValue<int>(parameters, kParameterKey);
  command->target = GameUtils::GetTaggedValue<std::string>(parameters, EffectParam::kId);
  command->ids = GameUtils::GetTaggedList<std::string>(parameters, kDiceKey);
  command->label = GameUtils::GetTaggedValue<std::string>(parameters, kLabelKey);
  command->value = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  command->extra = GameUtils::GetTaggedValue<std::string>(parameters, kExtraKey);

  command->preDialogue = record.LocalText(column::kBefore);
  command->postDialogue = record.LocalText(column::kAfter);
  command->preSpeaker = ReadSpeaker(record, column::kBeforeSpeaker);
  command->postSpeaker = ReadSpeaker(record, column::kAfterSpeaker);
  command->tag = record.Text(column::kTag);
  return command;
}

void LoadScript(std::string_view name, Script& script) {
  // Opened before the list is cleared, so that an error on opening leaves the previous script in
  // place.
  const TableFile file = TableFile::Localized(name, "scripts");
  script.Clear();
  file.ForEach([&](const Record& record) { script.Add(ReadCommand(record)); });
  // Rows may stand anywhere in the file, since the order column decides the sequence.
  script.SortBy([](const auto& command) { return command->order; });
}

}  // namespace

Script RunScriptTable::placeRunScript;
Script RunScriptTable::tutorialRunScript;
Script RunScriptTable::newRunScript;

void RunScriptTable::Load(RunScriptVariant variant) {
  // Receives the spare script and is dropped on return, yet an error in one of its rows still
  // surfaces.
  Script discarded;
  switch (variant) {
    case RunScriptVariant::PlaceRun: return LoadScript("script_place_run", placeRunScript);
    case RunScriptVariant::Spare: return LoadScript("script_spare", discarded);
    case RunScriptVariant::TutorialRun: return LoadScript("script_tutorial_run", tutorialRunScript);
    case RunScriptVariant::NewRun: return LoadScript("script_new_run", newRunScript);
  }
  // Reached only by a number cast to the enum that matches none of its members, such as 5.
  throw Error(fmt::format("There is no run script {}", static_cast<int>(variant)));
}

List<Ref<ScriptCommand>> RunScriptTable::ReadTutorialFightScript() {
  Script script;
  LoadScript("script_tutorial_fight", script);
  return script;
}

List<Ref<ScriptCommand>> RunScriptTable::ReadSceneTutorialScript() {
  Script script;
  LoadScript("script_scene_tutorial", script);
  return script;
}

CommandType RunScriptTable::ParseCommandType(std::string_view kindId) {
  // Checked first, because RestNode is no enumerator's name and the lookup below would not find
  // it.
  if (kindId == kRestNodeId) return CommandType::RepairNode;
  const auto type = EnumNamed<CommandType>(kindId);
  // The name GearNode does match an enumerator, but the list turns it into None, so a script
  // cannot ask for it.
  return std::ranges::count(kUnnamedTypes, type) > 0 ? CommandType::None : type;
}

int RunScriptTable::CountStepsToNext(CommandType type, int position) {
  int steps = 0;
  // The command at the position itself is not looked at; a position of -1 searches the whole
  // script.
  for (int index = position + 1; index < placeRunScript.Count(); ++index) {
    // Counted before the test for a match, so a search for MapStep includes the step it finds.
    // From 0 in GiveCoins, MapStep, DiceOffer, MapStep, Checkpoint, the next Checkpoint is 2 steps
    // away and the next MapStep 1.
    if (placeRunScript[index]->type == CommandType::MapStep) ++steps;
    if (placeRunScript[index]->type == type) return steps;
  }
  // Differs from 0, which means that the command comes before any further map step.
  return -1;
}

}  // namespace pebblor
