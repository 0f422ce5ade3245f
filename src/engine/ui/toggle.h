#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace pebblor {

/// A control that a click switches on and off.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return on; }
  /// Notifies if that is a change.
  void SetOn(bool value);
  void SetOnWithoutNotify(bool value);

  void OnPointerClick(PointerEvent& event) override;

  /// Active while it is on, and while it is off. Both are optional.
  Ref<GameObject> onMarker;
  Ref<GameObject> offMarker;
  Event<void(bool)> onValueChanged;

 private:
  bool on = false;
};

}  // namespace pebblor
