#pragma once

#include "engine/core/object.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class Command;
class Die;
class DieEntry;
class Gear;
class PlaceDefinition;
class RelicDefinition;

/// What a finished command leaves for the hub to hand out. The hub uses it up as it goes.
class HubCommandDetails : public Object {
 public:
  /// Takes what the command queue has on offer now.
  static Ref<HubCommandDetails> Collect(Ref<Command> finished);

  /// The hub opens with the choice of one reward out of three.
  bool choiceFirst = false;
  Ref<Die> newDie;
  List<Ref<Gear>> gear;
  /// Each is offered on its own.
  List<Ref<RelicDefinition>> singleRelics;
  /// One of these may be taken.
  List<Ref<RelicDefinition>> relicGroup;
};

/// Opens the hub for a command that has just finished.
class HubCommandRequest : public ScreenRequest {
 public:
  HubCommandRequest(Ref<Command> command, Ref<UiScreen> previousScreen);

  /// Without one there is no report.
  Ref<Command> command;
  Ref<HubCommandDetails> details;
  Ref<UiScreen> previousScreen;
};

/// Opens the hub for the result of the run that has just ended.
class HubRequest : public ScreenRequest {
 public:
  explicit HubRequest(bool won);

  bool won = false;
  /// An effect ended the run, which earns no achievements.
  bool flag = false;
  Ref<PlaceDefinition> place;
  List<Ref<DieEntry>> dieEntries;
  /// Set by the screen.
  Callback<void()> onContinue;
  /// Those left at the end of a won run.
  int coins = 0;
  /// A guided run that is not the profile's first leads back to the title rather than to the room that credits the
  /// run; decided as the run ends, before the credit changes what it looks at.
  bool leadsToTitle = false;
};

}  // namespace pebblor
