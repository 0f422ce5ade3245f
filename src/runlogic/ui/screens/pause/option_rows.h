#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class HoldButton;
class LocalizedLabel;
class Slider;
class UiButton;

/// One of the values that an options row steps through.
struct OptionEntry {
  /// A text key or, with `raw`, the text itself.
  std::string text;
  int index = 0;
  bool raw = false;
};

enum class VolumeChannel { Master = 1, Music = 2, Effects = 3, Voices = 4 };

using OptionChangedHandler = Callback<void(const OptionEntry&)>;
using VolumeChangedHandler = Callback<void(float)>;

/// What the rows of an options page share: a name, and a marker for the focus.
class SettingRow : public UiPanel, public ISelectableItem {
 public:
  void NarrowLabel();
  void SetFocusMarker(bool on);
  void SetSelected(bool selected) override { SetFocusMarker(selected); }
  void Submit(bool) override {}

  float labelWidthReduction = 20;
  Ref<LocalizedLabel> label;
  Ref<GameObject> focusMarker;
};

/// Steps through a list of values with left and right, wrapping at both ends.
class OptionRow final : public SettingRow {
 public:
  void Init();
  void OnDestroy() override;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void SetLabelKey(std::string_view key);
  void SetEntries(const List<OptionEntry>& newEntries) { entries = newEntries; }
  std::optional<OptionEntry> FindEntry(int index) const;
  /// Selects the entry with this index, if there is one.
  void SetIndex(int index);
  /// Shows and reports the entry, without making it the current one.
  void Select(const OptionEntry& entry);
  void Next();
  void Previous();

  void SetValueText(std::string text);
  void SetNotice(std::string_view text, bool raw);
  void HideNotice();
  void SetPrompt(InputActionId id);
  void HideArrows();

  /// While subscribed, the row shows its prompt in gamepad play and its value otherwise.
  void SubscribeSchemeChanges();
  void UnsubscribeSchemeChanges();
  void OnSchemeChanged(ControlScheme scheme);

  Ref<UiButton> leftButton;
  Ref<UiButton> rightButton;
  Ref<LocalizedLabel> valueLabel;
  Ref<LocalizedLabel> noticeLabel;
  Ref<GamepadPrompt> prompt;
  OptionChangedHandler onChanged;

 private:
  List<OptionEntry> entries;
  int currentIndex = 0;
  bool subscribed = false;
};

/// The slider of one volume.
class VolumeRow final : public SettingRow {
 public:
  void Init();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void SetChannelLabel(VolumeChannel channel);
  void SetValue(float volume);

  Ref<Slider> slider;
  VolumeChangedHandler onChanged;
};

/// A button as an entry of a menu.
class SelectableButton final : public UiPanel, public ISelectableItem {
 public:
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void SetScale(float factor);
  void PlaySelectSound();

  /// Makes the action the button's only one, followed by a click of this volume.
  void SetAction(Callback<void()> action, float clickVolume);

  Ref<UiButton> button;
  /// When set, a click does nothing, and the action waits until the button has been held down long enough.
  Ref<HoldButton> hold;
};

}  // namespace pebblor
