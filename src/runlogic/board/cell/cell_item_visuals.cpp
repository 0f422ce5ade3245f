/*
 * Turns an item's colour, count, dimming and fade into material settings on one or more renderers.
 * The setters store a value before they draw it, so a later redraw can start from the stored
 * state. Apply pushes colour, count and flag together, and Update adds the blinking, timed by the
 * game's shared clock.
 */
#include "runlogic/board/cell/cell_item_visuals.h"

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/text_label.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {
namespace {

constexpr float kFaintestWithShadow = 0.7f;
constexpr float kPlainGlow = 1;
constexpr float kTopPipGlow = 3;
constexpr float kStrongGlow = 5;
constexpr int kHighestShownCount = 3;

/// Swings between 0 and 2, the same for all items.
float Beat() {
  constexpr float kRadiansPerSecond = 5;
  return std::sin(kRadiansPerSecond * GameManager::Instance()->playClock) + 1;
}

}  // namespace

// Both values are stored before a setter runs, because PipRowVisual::SetColour redraws from count
// at once and would otherwise light the old number of pips.
void CellItemVisual::Apply(Color newColour, int newCount) {
  colour = newColour;
  count = newCount;
  SetColour(colour);
  SetCount(count);
  SetFlag(flag);
}

void CellItemVisual::ShowFlag(Ref<Renderer> target) const {
  target->GetMaterial()->SetFloat(kFlagProperty, flag ? 0.0f : 1.0f);
}

void CellItemVisual::ShowValue(Ref<Renderer> target) const {
  target->GetMaterial()->SetFloat(property::kOpacity, value);
  if (value < kFaintestWithShadow) target->castsShadows = false;
}

void SingleRendererVisual::SetColour(Color newColour) {
  colour = newColour;
  renderer->GetMaterial()->SetMainColor(colour);
}

void SingleRendererVisual::SetFlag(bool dimmed) {
  flag = dimmed;
  ShowFlag(renderer);
}

void SingleRendererVisual::SetValue(float newValue) {
  value = newValue;
  ShowValue(renderer);
}

void CountTextVisual::SetCount(int newCount) {
  count = newCount;
  // Only the text is held to the range 1 to 3, while the stored count stays as given: 0 reads "1"
  // and 5 reads "3".
  countText->SetText(std::to_string(Clamp(count, 1, kHighestShownCount)));
}

void CountTextVisual::Refresh() {
  pulsing = true;
  renderer->GetMaterial()->SetColor(kPulseColourProperty, Color::kRed);
}

void CountTextVisual::Update() {
  constexpr float kStrongestPulse = 3;
  if (pulsing) renderer->GetMaterial()->SetFloat(kPulseProperty, Clamp(Beat() * 1.5f, 0.0f, kStrongestPulse));
}

void GlowVisual::SetColour(Color newColour) {
  SingleRendererVisual::SetColour(newColour);
  if (GameManager::Instance()->strongGlow) renderer->GetMaterial()->SetFloat(property::kGlow, kStrongGlow);
}

void WhiteVisual::SetColour(Color newColour) {
  colour = newColour;
  renderer->GetMaterial()->SetMainColor(Color::kWhite);
}

void WhiteVisual::SetValue(float newValue) {
  value = newValue;
  ShowValue(renderer);
}

void PipRowVisual::SetColour(Color newColour) {
  colour = newColour;
  Refresh();
}

void PipRowVisual::SetFlag(bool dimmed) {
  flag = dimmed;
  for (Ref<Renderer> pip : pips.Slice(0, Clamp(count, 0, pips.Count()))) {
    pip->SetEnabled(true);
    ShowFlag(pip);
  }
}

void PipRowVisual::SetValue(float newValue) {
  value = newValue;
  for (Ref<Renderer> pip : pips) ShowValue(pip);
}

// With count 2 and three pips, lit is 2: pip 0 glows at 1, pip 1 at 3 as the top pip, and pip 2 is
// switched off.
void PipRowVisual::Refresh() {
  const int lit = Clamp(count, 0, pips.Count());
  for (int i = 0; i < pips.Count(); ++i) {
    const Ref<Material> material = pips[i]->GetMaterial();
    // Update leaves the top pip at a blinking opacity, so each pip is reset here in case another
    // one takes over.
    material->SetFloat(property::kOpacity, value);
    material->SetFloat(property::kGlow, i == lit - 1 ? kTopPipGlow : kPlainGlow);
    if (i < lit) material->SetMainColor(colour);
    pips[i]->SetEnabled(i < lit);
  }
  if (lit > 0) topPip = pips[lit - 1];
}

void PipRowVisual::Update() {
  // Beat times 0.45 swings from 0 to 0.9 and the floor of 0.1 keeps the pip visible. Scaling by
  // value keeps the blink within the fade: at 0.5 it runs from 0.05 to 0.45.
  if (topPip) topPip->GetMaterial()->SetFloat(property::kOpacity, Clamp(Beat() * 0.45f, 0.1f, 1.0f) * value);
}

}  // namespace pebblor
