#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {

class Animator;
class GameObject;
class GoalCard;
class Modifier;
class ModifierDefinition;
class Transform;
enum class StatusKind;

/// The goal holder that has been activated, and where the prop stands.
using GoalActivationHandler = Callback<void(Ref<Modifier> holder, Ref<Transform> place)>;

/// A scene object of a fight that carries one goal on its card. The game's events advance the goal through four entry
/// points, one for each kind of goal; a met goal activates the prop once, by itself or at the player's click.
class GoalProp : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kActivationSound = sounds::kGoalMet;

  void Show(Ref<Modifier> shown);
  void Hide();
  void Reset();
  void SetCallbacks(GoalActivationHandler activation, Callback<void()> second);
  void SetFrameVisible(bool visible);
  void PlaceIcons(Ref<ModifierDefinition> definition);
  void HideIcons();
  bool UpdateGoalMet();

  void CheckPattern();
  void AdvanceCounter(StatusKind eventCode);
  void AdvanceProgress(int ignored);
  void CheckCondition(std::string_view conditionKey);
  void TryActivate(Ref<Modifier> goalHolder);
  void Activate(Ref<Modifier> goalHolder);
  void SetActivated(bool value) { activated = value; }
  void OnPointerClick(PointerEvent& event) override;
  void RefreshDescription();
  bool IsMet() const { return met; }
  bool IsActivated() const { return activated; }
  Ref<Modifier> Holder() const { return holder; }

  Ref<GoalCard> card;
  List<Ref<GameObject>> icons;
  Ref<Transform> singleAnchor;
  List<Ref<Transform>> pairAnchors;
  List<Ref<Transform>> tripleAnchors;

 private:
  /// Whether the holder's goal is of this kind, and can be checked.
  bool Takes(int kind) const;
  void AfterCheck(bool isMet);

  GoalActivationHandler activationCallback;
  Callback<void()> secondCallback;
  bool met = false;
  bool activated = false;
  Ref<Modifier> holder;
};

/// A slot for a goal that may be absent, with a highlight while the pointer is over it.
class GoalPropB : public CachedBehaviour,
                  public IPointerClickHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler {
 public:
  void Show(Ref<Modifier> holder);
  void Hide();
  void Reset();
  void HideFrame();
  void SetClickAction(Callback<void()> action) { clickAction = action; }
  void ShowHighlight();
  void HideHighlight();
  void RefreshDescription();

  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent&) override { ShowHighlight(); }
  void OnPointerExit(PointerEvent&) override { HideHighlight(); }

  Ref<GoalProp> prop;
  Ref<GameObject> highlight;
  /// A value that the scene keeps with the slot.
  int target = 0;

 private:
  Callback<void()> clickAction;
};

/// A small pressable prop that plays on a press.
class PropPressButton : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kPressTrigger = "Press";
  static constexpr std::string_view kRestTrigger = "Rest";
  static constexpr std::string_view kPressSound = sounds::kTap;

  void SetPressAction(Callback<void()> action) { pressAction = action; }
  void ResetAnimation();
  void PlayAnimation();
  void Press();
  void OnPointerClick(PointerEvent& event) override;

  Ref<Animator> animator;

 private:
  Callback<void()> pressAction;
};

}  // namespace pebblor
