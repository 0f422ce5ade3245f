/*
 * Runs a cutscene's cover, its looping sound and its closing fade. Reset and Play prepare the
 * picture and the sound. Close starts one sequence that blackens the image, hides the cutscene
 * objects and fades the canvas group, and OnCloseFinished then stops listening for input and calls
 * the owner back.
 */
#include "runlogic/ui/screens/story/cutscene_overlay.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr float kSoundInSeconds = 3;
constexpr float kSoundOutSeconds = 1;
constexpr float kBlackenSeconds = 1;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

void CutsceneOverlay::Reset() {
  canvasGroup->SetAlpha(1);
  image->color = {0, 0, 0, 0};
  ShowCutsceneObjects(true);
}

void CutsceneOverlay::Play() {
  loopSource->SetEnabled(true);
  loopSource->SetVolume(0);
  loopSource->Play();
  soundTween = Tweens::NewSequence()->Append(Tweens::Volume(loopSource, 1, kSoundInSeconds));
}

void CutsceneOverlay::MuteLoop() { loopSource->SetEnabled(false); }

void CutsceneOverlay::FadeOutSound() {
  // Here the loop keeps its volume, and falls silent only when MuteLoop disables the source.
  if (skipSoundFade) return RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Silence);
  // The fade-in takes 3 seconds and may still be running; left alive, it would pull the volume up
  // against the fade-out.
  if (soundTween) soundTween->Kill();
  soundTween = Tweens::NewSequence()->Append(Tweens::Volume(loopSource, 0, kSoundOutSeconds));
}

void CutsceneOverlay::Close() {
  // The cutscene may reach its end while the player's own close is still fading.
  if (closeSequence && closeSequence->IsActive()) return;
  closable = false;
  FadeOutSound();
  // The objects go off while the image is fully black, so their vanishing is not seen. The whole
  // close takes 1 + 0.5 = 1.5 seconds.
  closeSequence = Tweens::NewSequence()
                      ->Append(Tweens::Tint(image, {0, 0, 0, 1}, kBlackenSeconds))
                      ->AppendCallback({this, [this] { ShowCutsceneObjects(false); }})
                      ->Append(Tweens::Fade(canvasGroup, 0, kVanishSeconds))
                      ->AppendCallback({this, &CutsceneOverlay::OnCloseFinished});
  closeSequence->SetTarget(this);
}

bool CutsceneOverlay::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (pressed && closable && (id == InputActionId::Back || id == InputActionId::Cancel)) Close();
  return true;
}

bool CutsceneOverlay::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return OnInput(id, value, pressed, amount);
}

void CutsceneOverlay::ShowCutsceneObjects(bool shown) {
  for (const auto& object : cutsceneObjects) object->SetActive(shown);
}

void CutsceneOverlay::OnCloseFinished() {
  MuteLoop();
  InputManager::Instance()->RemoveListener(this);
  closable = false;
  onClosed();
  closeSequence->Kill();
}

}  // namespace pebblor
