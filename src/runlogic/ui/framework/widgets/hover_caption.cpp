#include "runlogic/ui/framework/widgets/hover_caption.h"

#include "engine/scene/game_object.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {

void HoverCaption::Start() { bubble->SetActive(false); }

void HoverCaption::OnPointerEnter(PointerEvent&) {
  label->SetKey(key);
  bubble->SetActive(true);
}

void HoverCaption::OnPointerExit(PointerEvent&) { bubble->SetActive(false); }

void HoverCaption::Say(std::string_view otherKey) {
  label->SetKey(otherKey);
  bubble->SetActive(true);
}

void HoverCaption::Hide() { bubble->SetActive(false); }

bool HoverCaption::IsShowing() const { return bubble->ActiveSelf(); }

}  // namespace pebblor
