/*
 * Loads the stored settings, pushes them into the screen, renderer, audio and game manager, and
 * lets setters change them afterwards. Apply has to run first, because the setters here other than
 * SetFieldOfView use `settings` without a check. Changes stay in memory until SaveSettings hands
 * them to SaveManager.
 */
#include "runlogic/platform/display_settings.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/graphics/render_pipeline.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/save/save_manager.h"

namespace pebblor {
namespace {

constexpr int kTargetFrameRate = 60;

// Any value other than kOptionOn counts as off.
bool IsOn(int option) { return option == SettingsData::kOptionOn; }

void LogCurrentResolution() {
  Log::Debug("Screen width: {}", Screen::CurrentResolution().width);
  Log::Debug("Screen height: {}", Screen::CurrentResolution().height);
}

}  // namespace

void DisplaySettings::Awake() { KeepAcrossScenes(GetGameObject()); }

// The order matters: `settings` feeds the steps below it, ListResolutions must fill the list
// before an index into it is looked up, and `rendererData` must be set before SetScreenEffect
// walks its features.
void DisplaySettings::Apply() {
  settings = SaveManager::LoadSettings();
  const auto game = GameManager::Instance();
  game->languageIndex = settings->languageIndex;
  AudioManager::Instance()->ApplyVolumes(settings);
  rendererData = game->rendererData;
  ListResolutions();
  // If the stored size is not on offer, the index is 0, so the first listed size is set and also
  // replaces the stored one in memory.
  SetResolution(GetResolutionIndex());
  Screen::SetVSync(settings->vSyncOn);
  Application::SetTargetFrameRate(kTargetFrameRate);
  SetScreenEffect(settings->screenEffectOn ? SettingsData::kOptionOn : SettingsData::kOptionOff);
  screenShakeEnabled = settings->screenShakeOn;
}

void DisplaySettings::SaveSettings() { SaveManager::SaveSettings(settings); }

void DisplaySettings::SetLanguage(int languageIndex) { settings->languageIndex = languageIndex; }

// Works before the first Apply and without a camera rig: the value is kept in `fieldOfView`, and a
// missing target is skipped.
void DisplaySettings::SetFieldOfView(float degrees) {
  fieldOfView = degrees;
  if (activeCameraRig) activeCameraRig->SetFieldOfView(degrees);
  if (settings) settings->fieldOfView = degrees;
}

void DisplaySettings::SetMasterVolume(float volume) {
  settings->masterVolume = volume;
  AudioManager::Instance()->SetMasterVolume(volume);
}

void DisplaySettings::SetMusicVolume(float volume) {
  settings->musicVolume = volume;
  AudioManager::Instance()->SetMusicVolume(volume);
}

void DisplaySettings::SetEffectsVolume(float volume) {
  settings->effectsVolume = volume;
  AudioManager::Instance()->SetEffectsVolume(volume);
}

void DisplaySettings::SetChannel3Volume(float volume) {
  settings->channel3Volume = volume;
  AudioManager::Instance()->SetChannel3Volume(volume);
}

// With 1920x1080 in the list, both 1920x1200 and 1440x1080 are turned away, since each shares one
// side with it.
bool DisplaySettings::IsNewResolution(const List<Resolution>& known, Resolution resolution) {
  return !known.Any(
      [&](Resolution other) { return other.width == resolution.width || other.height == resolution.height; });
}

void DisplaySettings::ListResolutions() {
  resolutions.Clear();
  for (const Resolution resolution : Screen::Resolutions()) {
    if (IsNewResolution(resolutions, resolution)) resolutions.Add(resolution);
  }
  // Reversing comes after the filtering, so of two sizes that share a side, the one the platform
  // lists first is kept.
  resolutions.Reverse();
}

int DisplaySettings::GetResolutionIndex() const {
  const int index = resolutions.FindIndex([this](Resolution resolution) {
    return resolution.width == settings->resolutionWidth && resolution.height == settings->resolutionHeight;
  });
  return std::max(index, 0);
}

void DisplaySettings::SetResolution(int index) {
  const Resolution resolution = resolutions[index];
  Screen::SetResolution(resolution.width, resolution.height, IsOn(settings->fullScreenOption));
  if (activeCameraRig) activeCameraRig->UpdateViewport();
  StoreResolution(resolution);
}

void DisplaySettings::StoreResolution(Resolution resolution) {
  settings->resolutionWidth = resolution.width;
  settings->resolutionHeight = resolution.height;
  LogCurrentResolution();
}

void DisplaySettings::SetFullScreen(int option) {
  Screen::SetFullScreen(IsOn(option));
  LogCurrentResolution();
  settings->fullScreenOption = option;
}

// The choice is stored twice: Apply reads the bool, while the option keeps the row position as it
// was given.
void DisplaySettings::SetVSync(int option) {
  Screen::SetVSync(IsOn(option));
  Application::SetTargetFrameRate(kTargetFrameRate);
  settings->vSyncOn = IsOn(option);
  settings->vSyncOption = option;
}

void DisplaySettings::SetScreenEffect(int option) {
  for (RendererFeature& feature : rendererData->features) {
    Log::Debug("Renderer feature: {}", feature.name);
    if (feature.name == kVignetteFeature) feature.active = IsOn(option);
  }
  settings->screenEffectOn = IsOn(option);
  settings->screenEffectOption = option;
}

void DisplaySettings::SetScreenShake(int option) {
  screenShakeEnabled = IsOn(option);
  settings->screenShakeOn = IsOn(option);
  settings->screenShakeOption = option;
}

}  // namespace pebblor
