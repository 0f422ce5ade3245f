#include "runlogic/save/settings_data.h"

#include "engine/core/log.h"
#include "engine/core/system_language.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

constexpr char kFieldOfViewKey[] = "FieldOfView";
constexpr char kLanguageIndexKey[] = "LanguageIndex";
constexpr char kMasterVolumeKey[] = "MasterVolume";
constexpr char kMusicVolumeKey[] = "MusicVolume";
constexpr char kEffectsVolumeKey[] = "EffectsVolume";
constexpr char kChannel3VolumeKey[] = "Channel3Volume";

/// A view of 0 degrees or of 180 cannot be drawn.
constexpr float kNarrowestView = 1;
constexpr float kWidestView = 179;
/// The mixer takes the logarithm of a volume: above full it would amplify, below 0 it gives no number.
constexpr float kSilence = 0;

template <class T>
struct Range {
  T lowest;
  T highest;
};

/// Not a number lies in no range.
template <class T>
bool KeepWithin(T& value, Range<T> range, T fallback, std::string_view key, std::string_view filePath) {
  if (value >= range.lowest && value <= range.highest) return false;
  Log::Warning("The setting {} in {} is {}, outside {} to {}, so it is {} again", key, filePath, value, range.lowest,
               range.highest, fallback);
  value = fallback;
  return true;
}

}  // namespace

int SettingsData::SystemLanguageIndex() {
  return static_cast<int>(SystemLanguage() == "ko" ? GameLanguage::Korean : GameLanguage::English);
}

void SettingsData::Serialize(Archive& archive) {
  archive.Field(kFieldOfViewKey, fieldOfView);
  archive.Field(kLanguageIndexKey, languageIndex);
  archive.Field(kMasterVolumeKey, masterVolume);
  archive.Field(kMusicVolumeKey, musicVolume);
  archive.Field(kEffectsVolumeKey, effectsVolume);
  archive.Field(kChannel3VolumeKey, channel3Volume);
  archive.Field("ResolutionWidth", resolutionWidth);
  archive.Field("ResolutionHeight", resolutionHeight);
  archive.Field("SpareFlag", spareFlag);
  archive.Field("VSyncOn", vSyncOn);
  archive.Field("ScreenEffectOn", screenEffectOn);
  archive.Field("ScreenShakeOn", screenShakeOn);
  archive.Field("FullScreenOption", fullScreenOption);
  archive.Field("VSyncOption", vSyncOption);
  archive.Field("ScreenEffectOption", screenEffectOption);
  archive.Field("ScreenShakeOption", screenShakeOption);
}

// A stored size that no screen offers needs no check: applying the settings picks the largest size and stores it.
// Nor does an option's position: any but the first means off.
bool SettingsData::KeepInRange(std::string_view filePath) {
  const Range<float> volumes{kSilence, kFullVolume};
  bool changed = KeepWithin(fieldOfView, {kNarrowestView, kWidestView}, kDefaultFieldOfView, kFieldOfViewKey, filePath);
  changed |= KeepWithin(languageIndex, {0, kLanguageCount - 1}, SystemLanguageIndex(), kLanguageIndexKey, filePath);
  changed |= KeepWithin(masterVolume, volumes, kFullVolume, kMasterVolumeKey, filePath);
  changed |= KeepWithin(musicVolume, volumes, kFullVolume, kMusicVolumeKey, filePath);
  changed |= KeepWithin(effectsVolume, volumes, kFullVolume, kEffectsVolumeKey, filePath);
  changed |= KeepWithin(channel3Volume, volumes, kFullVolume, kChannel3VolumeKey, filePath);
  return changed;
}

}  // namespace pebblor
