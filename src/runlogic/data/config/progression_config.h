#pragma once

#include <string_view>

#include "runlogic/data/config/config_asset.h"

namespace pebblor {

/// How fast the dwellers of the star map work, in steps on the map.
class ProgressionConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/progression";

  void Read(const ConfigReader& read) override;

  int rule01HoldSteps = 0;
  int rule01WaitSteps = 0;
  int rule03WorkSteps = 0;
  int rule03ClearSteps = 0;
  int rule03AltWorkSteps = 0;
  int rule04Interval = 0;
  int rule05ClearSteps = 0;
  int rule05WorkSteps = 0;
  int rule06Interval = 0;
  int rule07WorkSteps = 0;
  int rule08ClearASteps = 0;
  int rule08ClearCSteps = 0;
  int rule08ClearDSteps = 0;
  int rule08WorkSteps = 0;
  int rule09ClearBSteps = 0;
  int rule09ClearDSteps = 0;
  int rule09WorkSteps = 0;
  int rule12ClearSteps = 0;

  // How many places get a dweller of these rules when it first appears.
  int rule03Count = 0;
  int rule08Count = 0;
  int rule09Count = 0;
  int rule11Count = 0;
};

}  // namespace pebblor
