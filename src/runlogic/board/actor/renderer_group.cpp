/*
 * Writes shader properties of the materials behind renderers, one at a time or for a group, and
 * switches marker objects on and off. A texture swap moves the shown texture into the previous
 * slot, puts the new one in the main slot and may start a coroutine that raises the blend to 1.
 * The group calls reach the same material as a running fade, so a blend set during a fade is
 * overwritten on its next step.
 */
#include "runlogic/board/actor/renderer_group.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {

// Fetched on first use and then kept, so a later change of `targetRenderer` has no effect on it.
Ref<Material> MaterialController::GetMaterial() {
  if (!material) material = targetRenderer->GetMaterial();
  return material;
}

Ref<Texture> MaterialController::GetFaceTexture() { return GetMaterial()->GetTexture(property::kMainTexture); }

Ref<Texture> MaterialController::GetPreviousTexture() { return GetMaterial()->GetTexture(property::kPreviousTexture); }

void MaterialController::SetPreviousTexture(Ref<Texture> texture) {
  GetMaterial()->SetTexture(property::kPreviousTexture, texture);
}

float MaterialController::GetBlend() { return GetMaterial()->GetFloat(property::kBlend); }

void MaterialController::SetBlend(float blend) { GetMaterial()->SetFloat(property::kBlend, blend); }

float MaterialController::GetBrightness() { return GetMaterial()->GetFloat(property::kBrightness); }

void MaterialController::SetBrightness(float brightness) { GetMaterial()->SetFloat(property::kBrightness, brightness); }

void MaterialController::SwapFaceTexture(Ref<Texture> texture) {
  if (!texture) return Log::Warning("A face of {} was given no picture", Name());
  // Must be read before the main slot is overwritten below, or the fade would start from the new
  // texture.
  const Ref<Texture> shown = GetFaceTexture();
  SetPreviousTexture(shown);
  GetMaterial()->SetTexture(property::kMainTexture, texture);
  // Textures are compared by name, so another object with the same name is swapped in without a
  // fade.
  if (shown && shown->name != texture->name) StartBlendFade();
}

void MaterialController::StartBlendFade() {
  // Ends the fade still in progress; otherwise two coroutines would write different blends to one
  // material.
  CoroutineScheduler::Kill(fadeHandle);
  fadeHandle = CoroutineScheduler::RunCoroutineTagged(BlendFadeRoutine(), kFadeTag);
}

FloatCoroutine MaterialController::BlendFadeRoutine() {
  constexpr float kFadeSeconds = 0.5f;
  // The material is kept, because the scheduler goes on when the model is destroyed.
  const Ref<Material> fading = GetMaterial();
  // With frames of 0.2 s this writes 0, 0.4 and 0.8 and stops at 0.6 s, which is why the final 1
  // is written after the loop.
  for (float elapsed = 0; elapsed <= kFadeSeconds;) {
    fading->SetFloat(property::kBlend, elapsed / kFadeSeconds);
    elapsed += Time::DeltaTime();
    co_yield 0;
  }
  fading->SetFloat(property::kBlend, 1);
}

void RendererGroup::SetRenderersEnabled(bool value) {
  for (Ref<MaterialController> controller : controllers) controller->targetRenderer->SetEnabled(value);
}

void RendererGroup::SetBlend(float blend) { SetFloat(property::kBlend, blend); }

void RendererGroup::SetBrightness(float brightness) { SetFloat(property::kBrightness, brightness); }

void RendererGroup::SetFloat(const std::string& property, float value) {
  for (Ref<MaterialController> controller : controllers) controller->GetMaterial()->SetFloat(property, value);
}

// A die whose faces are not all tinted hands over fewer colours than it has faces; the rest keep their colour.
void RendererGroup::SetTints(const List<Color>& tints) {
  for (int i = 0; i < std::min(controllers.Count(), tints.Count()); ++i) {
    controllers[i]->GetMaterial()->SetColor(property::kTint, tints[i]);
  }
}

void ObjectGroup::HideAll() {
  for (Ref<GameObject> object : objects) object->SetActive(false);
}

void ObjectGroup::ShowOnly(const List<int>& numbers) {
  HideAll();
  // Numbers start at 1 and indices at 0, so each number must lie between 1 and the count of
  // objects.
  for (int number : numbers) objects[number - 1]->SetActive(true);
}

}  // namespace pebblor
