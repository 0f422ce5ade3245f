/*
 * Copies the step counts and dweller counts of the star map from their JSON settings into
 * whole-number fields.
 */
#include "runlogic/data/config/progression_config.h"

#include "runlogic/data/config/config_asset.h"

namespace pebblor {

// Every default is 0, so a setting left out of the file gives 0 steps or 0 places, not an error. A
// new field needs its own line here, or a file that names it is refused.
void ProgressionConfig::Read(const ConfigReader& read) {
  read("rule01HoldSteps", rule01HoldSteps);
  read("rule01WaitSteps", rule01WaitSteps);
  read("rule03WorkSteps", rule03WorkSteps);
  read("rule03ClearSteps", rule03ClearSteps);
  read("rule03AltWorkSteps", rule03AltWorkSteps);
  read("rule04Interval", rule04Interval);
  read("rule05ClearSteps", rule05ClearSteps);
  read("rule05WorkSteps", rule05WorkSteps);
  read("rule06Interval", rule06Interval);
  read("rule07WorkSteps", rule07WorkSteps);
  read("rule08ClearASteps", rule08ClearASteps);
  read("rule08ClearCSteps", rule08ClearCSteps);
  read("rule08ClearDSteps", rule08ClearDSteps);
  read("rule08WorkSteps", rule08WorkSteps);
  read("rule09ClearBSteps", rule09ClearBSteps);
  read("rule09ClearDSteps", rule09ClearDSteps);
  read("rule09WorkSteps", rule09WorkSteps);
  read("rule12ClearSteps", rule12ClearSteps);

  read("rule03Count", rule03Count);
  read("rule08Count", rule08Count);
  read("rule09Count", rule09Count);
  read("rule11Count", rule11Count);
}

}  // namespace pebblor
