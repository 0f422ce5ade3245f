#pragma once

#include "engine/core/list.h"
#include "engine/graphics/screen.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/save/settings_data.h"

namespace pebblor {

class CameraRig;
class RendererData;

/// Owns the player's display and audio settings while the game runs. A setter takes effect at once, and reaches the
/// disk with SaveSettings. An `option` is a position in an options row, where SettingsData::kOptionOn means on.
class DisplaySettings final : public Singleton<DisplaySettings> {
 public:
  void Awake() override;
  void Start() override { Apply(); }

  /// Loads the stored settings, dropping unsaved changes, and applies them.
  void Apply();
  void SaveSettings();

  /// Takes effect at the next Apply.
  void SetLanguage(int languageIndex);
  void SetFieldOfView(float degrees);
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetChannel3Volume(float volume);
  /// The stored size's position in `resolutions`, or 0.
  int GetResolutionIndex() const;
  void SetResolution(int index);
  void SetFullScreen(int option);
  void SetVSync(int option);
  void SetScreenEffect(int option);
  void SetScreenShake(int option);
  void SetCameraRig(Ref<CameraRig> rig) { activeCameraRig = rig; }

  /// Whether neither its width nor its height is in the list yet.
  static bool IsNewResolution(const List<Resolution>& known, Resolution resolution);

  Ref<RendererData> rendererData;
  float fieldOfView = SettingsData::kDefaultFieldOfView;
  /// Empty until the first Apply.
  Ref<SettingsData> settings;
  Ref<CameraRig> activeCameraRig;
  /// The sizes on offer, largest first.
  List<Resolution> resolutions;
  bool screenShakeEnabled = true;

 private:
  void ListResolutions();
  void StoreResolution(Resolution resolution);
};

}  // namespace pebblor
