#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class LocalizedLabel;

/// A few words beside a control that shows only an icon, there while the pointer is over the control. What the
/// control says once it is used stays until the pointer leaves.
class HoverCaption : public UiPanel, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void Start() override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  /// Shows the text of this key in place of the usual one, until the pointer leaves.
  void Say(std::string_view key);
  /// Puts away what `Say` showed.
  void Hide();
  bool IsShowing() const;

  /// The text key of what the control does.
  std::string key;
  Ref<LocalizedLabel> label;
  /// The bubble that holds the words.
  Ref<GameObject> bubble;
};

}  // namespace pebblor
