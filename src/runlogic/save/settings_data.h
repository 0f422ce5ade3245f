#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// The player's display and audio settings. Each on/off setting is kept twice: as the position in its options row,
/// where the first means on, and as the bool that follows from it.
class SettingsData final : public Object {
 public:
  static constexpr float kDefaultFieldOfView = 33.5f;
  static constexpr int kOptionOn = 0;
  static constexpr int kOptionOff = 1;

  void Serialize(Archive& archive);

  float fieldOfView = kDefaultFieldOfView;
  int languageIndex = 0;
  float masterVolume = 1;
  float musicVolume = 1;
  float effectsVolume = 1;
  float channel3Volume = 1;
  /// 0 until a resolution has been applied.
  int resolutionWidth = 0;
  int resolutionHeight = 0;
  bool spareFlag = true;
  bool vSyncOn = true;
  bool screenEffectOn = true;
  bool screenShakeOn = true;
  int fullScreenOption = kOptionOn;
  int vSyncOption = kOptionOn;
  int screenEffectOption = kOptionOn;
  int screenShakeOption = kOptionOn;
};

}  // namespace pebblor
