#include "runlogic/save/settings_data.h"

#include "runlogic/save/archive.h"

namespace pebblor {

void SettingsData::Serialize(Archive& archive) {
  archive.Field("FieldOfView", fieldOfView);
  archive.Field("LanguageIndex", languageIndex);
  archive.Field("MasterVolume", masterVolume);
  archive.Field("MusicVolume", musicVolume);
  archive.Field("EffectsVolume", effectsVolume);
  archive.Field("Channel3Volume", channel3Volume);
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

}  // namespace pebblor
