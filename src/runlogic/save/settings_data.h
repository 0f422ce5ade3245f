#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// The player's display and audio settings. Each on/off setting is kept twice: as the position in its options row,
/// where the first means on, and as the bool that follows from it.
class SettingsData final : public Object {
 public:
  static constexpr float kDefaultFieldOfView = 33.5f;
  static constexpr float kFullVolume = 1;
  /// The languages that the language choice offers, numbered from 0.
  static constexpr int kLanguageCount = 5;
  static constexpr int kOptionOn = 0;
  static constexpr int kOptionOff = 1;

  /// The language of settings made afresh: Korean on a Korean system, English on any other.
  static int SystemLanguageIndex();

  void Serialize(Archive& archive);
  /// Puts each value that lies outside its range, as a volume of 5 or a language that is not offered, back to its
  /// default, with a warning that names the file. Tells whether it changed any.
  bool KeepInRange(std::string_view filePath);

  float fieldOfView = kDefaultFieldOfView;
  int languageIndex = 0;
  float masterVolume = kFullVolume;
  float musicVolume = kFullVolume;
  float effectsVolume = kFullVolume;
  float channel3Volume = kFullVolume;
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
