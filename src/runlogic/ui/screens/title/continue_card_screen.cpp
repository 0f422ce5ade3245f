/*
 * Hands showing, finishing and hiding to one animated card widget, and turns a press of one of
 * seven actions into the widget's second trigger.
 */
#include "runlogic/ui/screens/title/continue_card_screen.h"

#include "runlogic/ui/framework/widgets/animator_trigger_widget.h"

namespace pebblor {

void ContinueCardScreen::Appear() { card->Fire(); }

void ContinueCardScreen::SetOnFinished(Callback<void()> callback) { card->Play(callback); }

void ContinueCardScreen::Hide() { card->SetActiveIfChanged(false); }

bool ContinueCardScreen::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Back:
    case InputActionId::Click:
    case InputActionId::Continue:
    case InputActionId::ContactStart:
    case InputActionId::MiddleClick:
    case InputActionId::Submit:
    case InputActionId::Cancel: card->FireSecond(); return true;
    // Other presses are answered with false, as releases are, and leave the card as it was.
    default: return false;
  }
}

}  // namespace pebblor
