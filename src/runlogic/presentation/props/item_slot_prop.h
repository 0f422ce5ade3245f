#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;
class Component;
class GameObject;
class Image;
class PropInfoPanel;
class Relic;
class TextLabel;

/// A relic on show in the scene, on the stand of its tier. Its owner binds it, says whether it can be had, and hears
/// when the player clicks it.
class ItemSlotProp : public CachedBehaviour,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  static constexpr std::string_view kSlotTrigger = "Slot";
  static constexpr float kUnavailableAlpha = 0.1f;

  void Colorize();
  void Clear();
  void Bind(Ref<Relic> shown);
  // These act only on the relic that is shown.
  void PlayTrigger(Ref<Relic> target);
  void SetAvailable(Ref<Relic> target, bool value);
  void SetHovered(Ref<Relic> target, bool value);
  void RefreshText(Ref<Relic> target);

  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent&) override { SetHovered(item, true); }
  void OnPointerExit(PointerEvent&) override { SetHovered(item, false); }

  Ref<Relic> Item() const { return item; }
  bool IsAvailable() const { return available; }
  bool IsHovered() const { return hovered; }

  Ref<PropInfoPanel> infoPanel;
  /// One stand per tier, from the first. Each is painted by an image, whose face and rim take the tier's colours.
  List<Ref<GameObject>> tierObjects;
  Ref<Image> icon;
  Ref<Component> glow;
  Ref<GameObject> descriptionRoot;
  Ref<TextLabel> descriptionText;
  Ref<Animator> animator;
  Callback<void()> onClick;

 private:
  void ShowTier(int tier);
  void SetIconAlpha(float alpha);
  void ShowDescription();

  Ref<Relic> item;
  bool available = true;
  bool hovered = false;
};

}  // namespace pebblor
