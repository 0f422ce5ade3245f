#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace pebblor {

/// The base of controls: it follows hovering, pressing and focus, and shows them by swelling its element and tinting a
/// graphic. It runs in unscaled time.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  /// Whether it answers now: it is interactable, and so are the canvas groups above it.
  bool IsInteractable() const;
  bool IsHighlighted() const { return hovered || selected; }
  /// Gives or takes the keyboard's or gamepad's focus, which looks like hovering.
  void SetSelected(bool value) { selected = value; }

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  bool interactable = true;
  /// The graphic that is tinted, if any.
  Ref<Graphic> targetGraphic;
  /// How far the element's longer side swells when highlighted, in canvas units.
  float swell = 8;

  void Update() override;
  void OnDisable() override;

 private:
  void ShowState(float blend);

  bool hovered = false;
  bool pressed = false;
  bool selected = false;
};

}  // namespace pebblor
