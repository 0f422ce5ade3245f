#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/selectable_item.h"

namespace pebblor {

class Animator;
class AnimatorCallbackRelay;
class GamepadPrompt;
class ParticleSystem;
class SelectionGroup;
class TextLabel;

/// What the props of the place scenes share: their trigger, their sounds, and their prefix for a count.
namespace scene_props {

inline constexpr std::string_view kPropPressTrigger = "Press";
inline constexpr std::string_view kPropActivateTrigger = "Activate";
inline constexpr std::string_view kPropClickSound = "PropPress";
inline constexpr std::string_view kPropABodySound = "Activate";
inline constexpr std::string_view kPropASpendSound = "Burst";
inline constexpr std::string_view kPropBSpendSound = "Spark";
inline constexpr std::string_view kCountLabelPrefix = "×";
inline constexpr std::string_view kSecondCountLabelPrefix = "+";

void PlayPropSound(std::string_view name);
/// A one-item group for the gamepad's focus.
Ref<SelectionGroup> SingleItemGroup(Ref<ISelectableItem> item);

}  // namespace scene_props

/// The button of the first token prop. It presses only while a token is there to spend.
class PropButtonA : public CachedBehaviour, public ISelectableItem, public IPointerClickHandler {
 public:
  void Start() override;
  void OnPointerClick(PointerEvent& event) override;
  void Submit(bool pressed) override { Activate(); }
  void ShowOutline();
  void HideOutline();
  void SetSelected(bool selected) override;
  void PlayClickSound();

  Ref<Component> outline;
  Ref<AnimatorCallbackRelay> relay;
  Ref<GameObject> highlight;
  Callback<void()> onActivated;
  /// Called on every press that passes the gates, so that each press can spend.
  Callback<void()> onPressed;

 private:
  void Activate();
};

/// The first token prop of the quota scene: a press spends a token and raises the turn's target by a lot.
class SelectableScenePropA : public CachedBehaviour, public IPointerClickHandler {
 public:
  void Setup();
  void SetPressHandler(Callback<void()> handler) { onPressed = handler; }
  void SetCountLabel(int count);
  void OnButtonAnimationDone();
  void OnBodyAnimationDone();
  void OnPointerClick(PointerEvent& event) override;
  Ref<SelectionGroup> Selection() const { return selection; }

  Ref<TextLabel> countLabel;
  Ref<ParticleSystem> burst;
  Ref<AnimatorCallbackRelay> bodyRelay;
  Ref<PropButtonA> button;
  Ref<GamepadPrompt> prompt;
  Callback<void()> onPressed;
  Ref<SelectionGroup> selection;

 private:
  void ArmBody();
  void OnSelectionChanged(Ref<SelectionGroup> group, bool hasSelection);
};

/// The button of the second token prop.
class PropButtonB : public CachedBehaviour, public ISelectableItem, public IPointerClickHandler {
 public:
  void SetActivationHandler(Callback<void()> handler);
  void OnPointerClick(PointerEvent& event) override;
  void Submit(bool pressed) override { Activate(); }
  void SetSelected(bool selected) override;
  void PlayClickSound();

  Ref<AnimatorCallbackRelay> relay;
  Ref<GameObject> highlight;
  Callback<void()> onActivated;

 private:
  void Activate();
};

/// The second token prop of the quota scene: a press spends its tokens and adds to every target.
class SelectableScenePropB : public CachedBehaviour, public IPointerClickHandler {
 public:
  void Setup();
  void SetPressHandler(Callback<void()> handler) { onPressed = handler; }
  void SetCountLabel(int count);
  void SetSecondCountLabel(int count);
  void OnButtonAnimationDone();
  void OnPointerClick(PointerEvent& event) override;
  Ref<SelectionGroup> Selection() const { return selection; }

  Ref<Animator> animator;
  Ref<TextLabel> secondLabel;
  Ref<TextLabel> countLabel;
  Ref<ParticleSystem> burst;
  Ref<PropButtonB> button;
  Ref<GamepadPrompt> prompt;
  Callback<void()> onPressed;
  Ref<SelectionGroup> selection;

 private:
  void OnSelectionChanged(Ref<SelectionGroup> group, bool hasSelection);
};

/// The prop of the tutorial's destination, which starts the encounter again once it may be pressed.
class SelectableScenePropC : public CachedBehaviour, public ISelectableItem, public IPointerClickHandler {
 public:
  void Setup();
  void SetPressEnabled(bool enabled) { pressEnabled = enabled; }
  void OnPointerClick(PointerEvent& event) override;
  void Submit(bool pressed) override { Activate(); }
  void PlayClickSound();
  void SetSelected(bool selected) override;
  Ref<SelectionGroup> Selection() const { return selection; }

  Ref<Animator> animator;
  Ref<GamepadPrompt> prompt;
  Ref<GameObject> highlight;
  bool pressEnabled = false;
  Ref<SelectionGroup> selection;

 private:
  void Activate();
};

}  // namespace pebblor
