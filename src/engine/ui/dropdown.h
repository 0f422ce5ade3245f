#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"

namespace pebblor {

/// A choice of one text among several, from a list that opens over everything else.
class Dropdown final : public Selectable, public IPointerClickHandler {
 public:
  const List<std::string>& Options() const { return options; }
  void ClearOptions();
  void AddOptions(const List<std::string>& texts);

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Clamps to the options, and notifies if that is a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return static_cast<bool>(popup); }
  void Open();
  void Close();

  void OnPointerClick(PointerEvent& event) override;

  Ref<TextLabel> caption;
  /// Builds the open list under a parent, and gives a button for each option. The list is the parent's only child.
  Callback<List<Ref<Button>>(Ref<RectTransform> parent, const Dropdown& dropdown)> buildList;
  Event<void(int)> onValueChanged;

  void OnDisable() override;

 private:
  void PlaceList(Ref<RectTransform> list) const;

  List<std::string> options;
  int value = 0;
  Ref<RectTransform> popup;
};

}  // namespace pebblor
