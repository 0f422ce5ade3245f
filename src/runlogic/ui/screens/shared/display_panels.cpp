/*
 * Small panels that turn values handed in by their owner into text, colours and graphics switched
 * on or off. They change only when called. TwoCounterPanel also remembers its last numbers, to
 * tell a rise from a fall.
 */
#include "runlogic/ui/screens/shared/display_panels.h"

#include <utility>

#include "engine/animation/feedback_player.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {

void TextLabelPanel::SetText(std::string shown) { text->SetText(std::move(shown)); }

void CountLabel::SetCount(int count) { SetText(FormatText("×{0}", count)); }

void ColouredNumberLabel::SetValue(int value, Color colour) {
  text->SetText(ToText(value));
  text->color = colour;
}

// Each number is compared with the one shown before. Going from 5 and 3 to 5 and 1 plays only the
// second feedback. Both start at 0, so a first call with a positive first number already counts as
// a gain.
void TwoCounterPanel::SetValues(int newFirst, int newSecond) {
  constexpr float kPitch = 1.5f;
  if (newFirst > first) {
    firstFeedback->Play();
    PlayEffect(sounds::kCoinGain, 1, kPitch);
  }
  if (newSecond < second) {
    secondFeedback->Play();
    PlayEffect(sounds::kCoinSpend, 1, kPitch);
  }
  first = newFirst;
  second = newSecond;
  firstText->SetText(ToText(first));
  secondText->SetText(ToText(second));
}

// With 2 out of 3 and five pips of each kind, slots 0 to 2 and filled pips 0 and 1 are active. The
// count is not limited to the total.
void PipRow::ShowCount(int count, int total) {
  if (!IsAlive()) return;
  for (int i = 0; i < slotPips.Count(); ++i) slotPips[i]->GetGameObject()->SetActive(i < total);
  for (int i = 0; i < filledPips.Count(); ++i) filledPips[i]->GetGameObject()->SetActive(i < count);
}

void PipRow::ApplyTint() {
  for (const auto& pip : filledPips) pip->color = tint;
}

void PipRow::SetEffectsActive(bool active) {
  for (const auto& effect : effects) active ? effect->Play() : effect->Stop();
  if (!active) ApplyTint();
}

void PipRow::ResetPose() {
  GetTransform()->SetLocalPosition(kZero);
  GetTransform()->SetLocalRotation(kIdentity);
  for (const auto& effect : effects) effect->Reset();
}

void DotGraphic::SetLit(bool lit) { graphic->color = lit ? Color::kWhite : Color::kBlack; }

void DotSelector::Select(int index) {
  // The anchor goes dark first, so it still ends up lit if it is also the chosen dot. Other dots
  // lit earlier stay lit, and `index` must lie within `dots`.
  if (anchorDot) anchorDot->SetLit(false);
  dots[index]->SetLit(true);
}

void MarkerItem::SetMarkerShown(bool shown) { marker->SetActive(shown); }

// An owner that wants the marker must call SetMarkerShown after this, even when the active state
// has not changed.
void MarkerPanel::SetActiveIfChanged(bool active) {
  MarkerItem::SetActiveIfChanged(active);
  SetMarkerShown(false);
}

void EnumIcon::SetValue(std::string_view enumeratorName) {
  SetMarkerShown(false);
  icon->sprite = AssetLibrary::Instance()->GetBadgeSprite(enumeratorName);
}

void PanelPair::HidePages() {
  first->SetActiveIfChanged(false);
  second->SetActiveIfChanged(false);
}

}  // namespace pebblor
