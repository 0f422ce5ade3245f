#pragma once

namespace pebblor {

/// Something that a `SelectionGroup` can give the keyboard's or gamepad's focus.
class ISelectableItem {
 public:
  virtual ~ISelectableItem() = default;

  /// Shows or removes the highlight.
  virtual void SetSelected(bool selected) = 0;
  /// The confirm input has been pressed on it, or released.
  virtual void Submit(bool pressed) = 0;
};

}  // namespace pebblor
