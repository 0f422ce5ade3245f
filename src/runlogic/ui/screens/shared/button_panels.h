#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/small_panels.h"

namespace pebblor {

class Button;
class Die;
class GameObject;
class Graphic;
class LocalizedLabel;
class TextLabel;

/// The colours of an `ActionButtonPanel` in one of its modes, as HTML texts.
struct ActionButtonColours {
  std::string label;
  std::string fill;
  std::string glow;
};

/// A large button that names either a fixed action or an action on a die.
class ActionButtonPanel : public UiPanel, public IPointerClickHandler {
 public:
  static constexpr std::string_view kSpecialKey = "ActionSpecial";
  static constexpr std::string_view kDieActionKey = "ActionOnDie";
  /// A float of the background's material, if it has one: 1 while the button is enabled.
  static constexpr std::string_view kLitProperty = "lit";

  /// Without a die, the ordinary mode is disabled.
  void Show(bool special, Ref<Die> die);
  /// Its look; the component itself stays on.
  void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
  void Enable();
  void Disable();
  void Click();
  void OnPointerClick(PointerEvent& event) override;

  ActionButtonColours specialColours{"#4A2A8C", "#C39BFF", "#E3D0FF"};
  ActionButtonColours normalColours{"#2B2650", "#FFC445", "#FFE3A0"};
  Ref<Graphic> background;
  Ref<Graphic> fill;
  Ref<Graphic> glow;
  Ref<LocalizedLabel> label;
  Callback<void()> onClick;
  bool interactable = true;

 private:
  void SetLit(bool lit);
};

/// A button that runs its handler once, and then hides.
class ConfirmButtonPanel : public UiPanel {
 public:
  /// While it waits for a click, it keeps the first handler.
  void Show(Callback<void()> confirmed);
  void Hide();

  Ref<Button> button;

 private:
  void OnClick();

  Callback<void()> handler;
  bool listening = false;
};

/// Passes an engine button's click on.
class ButtonRelay : public UiPanel {
 public:
  void Init();

  Ref<Button> button;
  Callback<void()> onClick;
};

/// A toggle that its owner wires with `Init`, like the other small panels.
/// No screen of a run has a switch of its own; the settings' switches are plain toggles.
class ToggleField : public UiToggle {
 public:
  void Init() { Bind(); }
};

/// An area whose value flips at every click.
class ToggleArea : public UiPanel, public IPointerClickHandler {
 public:
  void SetValue(bool newValue) { value = newValue; }
  void OnPointerClick(PointerEvent& event) override;

  bool value = false;
  Callback<void(bool)> handler;
};

/// A die's name, in black or white, that reports its clicks.
class ColourToggleWidget : public UiPanel, public IPointerClickHandler {
 public:
  void SetDie(Ref<Die> die);
  void SetDark(bool dark);
  void OnPointerClick(PointerEvent& event) override;

  Ref<TextLabel> nameText;
  Callback<void()> onClick;
};

/// An icon with two looks. A click switches between the two kinds of the first look, and leaves the others alone.
class TwoStateIcon : public UiPanel, public IPointerClickHandler {
 public:
  enum class Kind { None = 0, Off = 1, On = 2, FixedOff = 3, FixedOn = 4 };

  void SetKind(Kind newKind);
  void ResetKind() { kind = Kind::None; }
  void ShowFirst() { ShowLook(true); }
  void ShowSecond() { ShowLook(false); }
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> firstObject;
  Ref<GameObject> secondObject;
  Callback<void(Kind)> onKindChanged;

 private:
  bool IsSwitchable() const { return kind == Kind::Off || kind == Kind::On; }
  void ShowLook(bool first);

  Kind kind = Kind::None;
};

}  // namespace pebblor
