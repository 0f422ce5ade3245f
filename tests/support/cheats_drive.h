#pragma once

namespace pebblor {

class Checks;

/// The cheats of a developer's run that has just started: every button, field, switch and page of the panel once,
/// and the action tree; the last button wins the run.
void DriveCheats(Checks& checks);
/// A second run from the run set-up, whose cheats skip the tutorial, which ends that run too.
void DriveTutorialSkip(Checks& checks);

}  // namespace pebblor
