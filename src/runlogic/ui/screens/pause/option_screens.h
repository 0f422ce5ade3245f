#pragma once

#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/screens/pause/option_rows.h"

namespace pebblor {

class SelectionGroup;

/// A page of settings with a back button. Every change takes effect at once; the pause menu stores them.
class OptionsScreen : public UiScreen {
 public:
  void SetBackHandler(Callback<void()> handler);
  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<SelectableButton> backButton;

 protected:
  virtual float BackClickVolume() const { return 0.7f; }
  /// Labels the back button and makes the focus group.
  void BuildFrame();
  /// By pad, once the page's items are in the group, the first one takes the focus.
  void FocusFirstByPad();
  void SendToFocusedRow(InputActionId id, Vec2 value, bool pressed, float amount);

  Ref<SelectionGroup> selection;

 private:
  void DropFocus();

  Callback<void()> backHandler;
};

/// The language, and a list of the controls to read.
class GameOptionsScreen final : public OptionsScreen {
 public:
  static constexpr int kControlCount = 8;

  void Build();
  void OnShown() override;
  void OnLanguageChosen(const OptionEntry& entry);

  Ref<OptionRow> languageRow;
  List<Ref<OptionRow>> controlRows;
  /// Erases the saves once held. The scene shows it, below the controls, only where the main menu opens the page.
  Ref<SelectableButton> eraseSavesButton;
};

/// The window and the picture.
class DisplayOptionsScreen final : public OptionsScreen {
 public:
  void Build();
  void OnShown() override;

  Ref<OptionRow> resolutionRow;
  Ref<OptionRow> windowModeRow;
  Ref<OptionRow> verticalSyncRow;
  Ref<OptionRow> rendererFeatureRow;
  Ref<OptionRow> screenShakeRow;
};

/// The four volumes.
class AudioOptionsScreen final : public OptionsScreen {
 public:
  void Build();
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<VolumeRow> masterRow;
  Ref<VolumeRow> musicRow;
  Ref<VolumeRow> effectsRow;
  Ref<VolumeRow> voicesRow;

 private:
  float BackClickVolume() const override { return 0.3f; }
};

}  // namespace pebblor
