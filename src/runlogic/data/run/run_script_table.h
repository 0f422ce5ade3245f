#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/run/command_type.h"

namespace pebblor {

/// One step of a run's script.
class ScriptCommand : public Object {
 public:
  bool HasPreDialogue() const { return !preDialogue.empty(); }
  bool HasPostDialogue() const { return !postDialogue.empty(); }

  std::string kindId;
  float order = 0;
  int parameter = 0;   ///< Handed on with an encounter's id.
  std::string target;  ///< The die name, encounter id, codex key or template id that it acts on.
  std::string label;
  int value = 0;  ///< The coins to give.
  std::string extra;
  List<std::string> ids;  ///< The names of the dice to offer.
  CommandType type = CommandType::None;
  std::string preDialogue;
  std::string preSpeaker;  ///< The speaking die's title.
  std::string postDialogue;
  std::string postSpeaker;
  std::string tag;  ///< A tutorial sequence's name, or a marker.
};

enum class RunScriptVariant { PlaceRun = 1, Spare = 2, TutorialRun = 3, NewRun = 4 };

/// The scripts that runs follow. They are made anew at every load.
class RunScriptTable {
 public:
  /// The spare script is read, but not kept.
  static void Load(RunScriptVariant variant);
  /// A kind's id is its enumerator's name. None for any other text, and for the types that data cannot name.
  static CommandType ParseCommandType(std::string_view kindId);
  /// The map steps from after a position of the place script up to the next command of a type; -1 if there is none.
  static int CountStepsToNext(CommandType type, int position);
  /// The tutorial fight's own script, read afresh: no run mode plays it.
  static List<Ref<ScriptCommand>> ReadTutorialFightScript();
  /// The scene tutorial's own script, read afresh: a new run on the authored map with the guide's steps.
  static List<Ref<ScriptCommand>> ReadSceneTutorialScript();

  static List<Ref<ScriptCommand>> placeRunScript;
  static List<Ref<ScriptCommand>> tutorialRunScript;
  static List<Ref<ScriptCommand>> newRunScript;
};

}  // namespace pebblor
