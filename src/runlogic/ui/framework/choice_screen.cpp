#include "runlogic/ui/framework/choice_screen.h"

#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {

void ChoiceScreen::Init() {
  if (const auto hud = Hud()) infoOverlay = hud->infoOverlay;
}

void ChoiceScreen::OnShown() {
  if (questionOpen) Resume();
}

bool ChoiceScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  GoHomeOnBack(id, pressed);
  const Ref<UiPanel> panel = InputPanel();
  // A settled question's panel is hidden, and must not take a pick or a purchase by keys.
  return panel && questionOpen && panel->HandleInput(id, value, pressed, amount);
}

void ChoiceScreen::PreviewDie(Ref<Die> die) {
  if (!die) {
    // A preview has no close button for a tutorial to wait on, so nothing holds it open once the pointer has left the
    // die; otherwise it would stay over the screen's buttons.
    infoOverlay->CloseNow();
    return;
  }
  infoOverlay->ShowDie(die);
  infoOverlay->Open();
}

void ChoiceScreen::Settle() {
  questionOpen = false;
  Hide();
  Deactivate();
}

void ChoiceScreen::SettleAndReturn(Ref<UiScreen> returnScreen) {
  Settle();
  const Ref<HudScreen> hub = Hud()->hubScreen;
  if (!hub || returnScreen != Ref<UiScreen>(hub)) return;
  hub->MarkReturning();
  Navigator()->Show(hub);
}

}  // namespace pebblor
