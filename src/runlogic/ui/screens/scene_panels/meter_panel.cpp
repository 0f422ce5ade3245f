/*
 * Drives a meter with two views, of which ShowBars and ShowValue leave one active: a row of bars,
 * or a total with its last change. A bar scales its fill by its mark, so the mark has to be set
 * before the fill. Values reach the first bar through SetValues, which also picks that bar for the
 * later SetFirstMark and SetFirstFill calls.
 */
#include "runlogic/ui/screens/scene_panels/meter_panel.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/animation/feedback_player.h"
#include "engine/animation/tweens.h"
#include "engine/core/text.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace pebblor {

void MeterBar::StopFeedback() {
  if (fillFeedback) fillFeedback->Stop();
}

void MeterBar::SetMark(int value) {
  mark = value;
  // A value of 15 gives 15 / 30 = 0.5 and puts the marker at 90 of 180; from 30 upwards it stays
  // at the top.
  const float share = std::clamp(static_cast<float>(value) / kScale, 0.0f, 1.0f);
  marker->SetLocalPosition({0, share * kMarkerTravel, 0});
}

void MeterBar::SetFill(int value) {
  fill = value;
  // A mark above 30 becomes the scale itself, so that the fill is full just when it reaches the
  // mark: with mark 40, a fill of 20 gives 0.5. With mark 20 the scale stays 30, and a fill of 20
  // gives two thirds, level with the marker.
  const float scale = mark <= kScale ? kScale : static_cast<float>(mark);
  const float share = std::clamp(static_cast<float>(value) / scale, 0.0f, 1.0f);
  if (!fillFeedback) return fillImage->SetFillAmount(share);
  fillFeedback->Play();
  Tweens::NewSequence()->Append(Tweens::Fill(fillImage, share, kFillSeconds)->SetEase(Ease::OutElastic));
}

void MeterBarsPanel::StopAll() {
  for (const Ref<MeterBar>& bar : bars) bar->StopFeedback();
}

void MeterBarsPanel::SetValues(const List<int>& values, bool animate) {
  for (int i = 0; i < values.Count() && i < bars.Count(); ++i) {
    bars[i]->SetMark(values[i]);
    if (animate) bars[i]->SetFill(0);
  }
  if (values.IsEmpty()) return;
  firstBar = bars[0];
  markText->SetText(ToText(values[0]));
}

void MeterBarsPanel::SetFirstMark(int value) {
  // No bar is chosen until SetValues has received a list with at least one value; before that the
  // call does nothing.
  if (!firstBar) return;
  firstBar->SetMark(value);
  markText->SetText(ToText(value));
  markFeedback->Play();
}

void MeterBarsPanel::SetFirstFill(int value) {
  if (!firstBar) return;
  firstBar->SetFill(value);
  fillText->SetText(ToText(value));
  fillFeedback->Play();
}

void MeterValuePanel::StopFeedbacks() {
  riseFeedback->Stop();
  fallFeedback->Stop();
}

void MeterValuePanel::SetTotal(int value) {
  totalText->SetText(ToText(value));
  (lastTotal < value ? riseFeedback : fallFeedback)->Play();
  // Stored after the comparison above, which needs the previous total. The first call compares
  // with 0.
  lastTotal = value;
}

void MeterValuePanel::SetDelta(int value) { deltaText->SetText(ToText(-value)); }

void MeterPanel::Reset() {
  barsPanel->StopAll();
  valuePanel->StopFeedbacks();
  ShowBars();
}

void MeterPanel::ShowBars() {
  barsPanel->SetActiveIfChanged(true);
  valuePanel->SetActiveIfChanged(false);
}

void MeterPanel::ShowValue() {
  barsPanel->SetActiveIfChanged(false);
  valuePanel->SetActiveIfChanged(true);
}

}  // namespace pebblor
