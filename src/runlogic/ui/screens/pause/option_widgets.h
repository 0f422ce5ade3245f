#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class Dropdown;
class Graphic;
class LocalizedLabel;
class OptionTab;
class TextLabel;
class UiToggle;

enum class OptionPageKind { Main = 1, Game = 2, Audio = 3, Display = 4 };

using IndexChangedHandler = Callback<void(int)>;
using FlagChangedHandler = Callback<void(bool)>;
using TabClickedHandler = Callback<void(OptionPageKind, Ref<OptionTab>)>;

/// Each language's name for itself, in the order of GameLanguage.
inline constexpr std::string_view kLanguageNames[] = {"한국어", "English", "日本語", "简体中文", "Deutsch"};

/// A named dropdown.
class DropdownRow final : public UiPanel {
 public:
  void Bind();
  void SetLabelKey(std::string_view key);
  void SetOptions(const List<std::string>& texts);
  /// The callback does not hear of this.
  void SetValue(int index);

  Ref<LocalizedLabel> label;
  Ref<Dropdown> dropdown;
  IndexChangedHandler onChanged;
};

/// Two arrows that switch between the languages on offer, and a notice that a change needs a restart.
class LanguageSwitcher final : public UiPanel {
 public:
  void Bind();
  void Start() override;
  void SetLanguage(int index);
  void Next() { SetLanguage(currentIndex == 1 ? 0 : currentIndex + 1); }
  void Previous() { SetLanguage(currentIndex == 0 ? 1 : currentIndex - 1); }
  int CurrentIndex() const { return currentIndex; }

  Ref<Button> previousButton;
  Ref<Button> nextButton;
  Ref<TextLabel> nameText;
  Ref<GameObject> noticeObject;

 private:
  int currentIndex = 0;
};

/// A row with a switch.
class OptionToggleRow final : public UiPanel {
 public:
  void Bind();
  void SetCallback(FlagChangedHandler handler);
  void SetValue(bool on);
  void SetValueWithoutNotify(bool on);

  Ref<UiToggle> toggle;
};

/// The tab of an options page.
class OptionTab final : public UiPanel, public IPointerClickHandler {
 public:
  void SetKind(OptionPageKind newKind);
  void SetSelected(bool selected);
  void OnPointerClick(PointerEvent& event) override;

  Ref<Graphic> background;
  Ref<GameObject> selectedMarker;
  Ref<LocalizedLabel> label;
  TabClickedHandler onClicked;

 private:
  OptionPageKind kind = OptionPageKind::Main;
};

}  // namespace pebblor
