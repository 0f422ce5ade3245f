#include "runlogic/map/view/panel_adapter.h"

#include "engine/scene/game_object.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/deals/deal_panel.h"

namespace pebblor {

void PanelAdapter::Activate() {
  Hide();
  Panel->SetClosedHandler({this, &PanelAdapter::Hide});
  Panel->Init();
}

Ref<SelectionGroup> PanelAdapter::Open(Ref<CharacterRequest> shown) { return Panel->Show(shown); }

void PanelAdapter::Hide() { SetActiveIfChanged(false); }

bool PanelAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return Panel->HandleInput(id, value, pressed, amount);
}

void SelfDestroyer::DestroySelf() { Destroy(GetGameObject()); }

}  // namespace pebblor
