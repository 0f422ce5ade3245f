/*
 * Types a text and waits for a press to dismiss it. ShowText starts the typewriter, OnTextShown
 * raises the waiting flag and the hint, and the next press sets the dismissed flag, which ends
 * WaitUntilDismissed. Input arrives between BeginListening and DestroySelf.
 */
#include "runlogic/ui/screens/story/animated_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"

namespace pebblor {

void AnimatedPanel::Start() {
  if (const auto row = UiTextTable::Get(kPanelStartTextKey)) ShowText(row->text);
}

bool AnimatedPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  const bool press =
      pressed && (id == InputActionId::Click || id == InputActionId::Continue || id == InputActionId::ContactStart);
  if (!waiting) {
    // A press while the line is typed shows it whole; the next one goes on.
    if (!press || !typewriter->IsShowing()) return false;
    typewriter->Skip();
    return true;
  }
  if (press) {
    dismissed = true;
    PlayAdvance();
  }
  // While the panel waits, inputs that do not dismiss it return true as well.
  return true;
}

void AnimatedPanel::BeginListening() {
  continueHint->SetActive(false);
  InputManager::Instance()->AddListener(this);
}

void AnimatedPanel::SetOnFinished(Callback<void()> callback) { relay->SetCallback(callback); }

void AnimatedPanel::ShowText(std::string text) {
  typewriter->ShowText(std::move(text));
  waiting = false;
  typewriter->onTextShown.Add({this, &AnimatedPanel::OnTextShown});
}

void AnimatedPanel::OnTextShown() {
  waiting = true;
  continueHint->SetActive(true);
}

void AnimatedPanel::PlayAdvance() {
  relay->animator->SetTrigger(kPanelAdvanceTrigger);
  // Keeps a second press from setting the trigger again. PanelSwitch also calls this method to
  // bring the panel in, which leaves the dismissed flag untouched.
  waiting = false;
  continueHint->SetActive(false);
}

FloatCoroutine AnimatedPanel::WaitUntilDismissed() {
  while (!dismissed) co_yield CoroutineScheduler::kWaitForOneFrame;
}

void AnimatedPanel::DestroySelf() {
  // Unregisters first, so the input manager is not left with a destroyed listener.
  InputManager::Instance()->RemoveListener(this);
  Destroy(GetGameObject());
}

}  // namespace pebblor
