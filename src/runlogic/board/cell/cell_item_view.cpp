/*
 * Shows one token through whichever of five visuals fits its state. Colour, counter, dimming and
 * fade value are stored here and passed to the visual that is showing, so they can be set before
 * there is one and they survive a switch to another.
 */
#include "runlogic/board/cell/cell_item_view.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/transform.h"
#include "runlogic/board/cell/cell_item_visuals.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

constexpr float kMoveToAnchorSeconds = 0.2f;

}  // namespace

void CellItemView::SetVisual(ItemViewState state) {
  HideAllVisuals();
  switch (state) {
    case ItemViewState::Plain: currentVisual = plainVisual; break;
    case ItemViewState::Persistent: currentVisual = persistentVisual; break;
    case ItemViewState::Timed: currentVisual = timedVisual; break;
    case ItemViewState::Held: currentVisual = heldVisual; break;
    case ItemViewState::Spent: currentVisual = spentVisual; break;
  }
  if (!currentVisual) return;
  currentVisual->SetActiveIfChanged(true);
  ApplyToVisual();
}

void CellItemView::HideAllVisuals() {
  // Each of the five is used without a test, so all must be assigned before the first change of
  // state.
  for (const Ref<CellItemVisual>& visual : {plainVisual, timedVisual, persistentVisual, heldVisual, spentVisual}) {
    visual->SetActiveIfChanged(false);
  }
}

void CellItemView::ApplyToVisual() {
  if (!currentVisual) return;
  currentVisual->Apply(colour, counter);
  currentVisual->SetFlag(dimmed);
  // A visual that was put away in the middle of a fade would come back half faded.
  currentVisual->SetValue(value);
}

void CellItemView::ShowKind(StatusKind kind) {
  showShape(kind);
  SetColour(GameUtils::GetTypeColor(kind));
}

void CellItemView::SetColour(Color newColour) {
  colour = newColour;
  ReapplyColour();
  // The flag is sent again after the colour, so that a dimmed item stays dimmed when its kind
  // changes.
  SetLabelState(dimmed);
}

void CellItemView::ReapplyColour() {
  if (currentVisual) currentVisual->SetColour(colour);
}

void CellItemView::SetCounter(int newCounter) {
  counter = newCounter;
  ApplyToVisual();
}

void CellItemView::SetLabelState(bool isDimmed) {
  dimmed = isDimmed;
  if (currentVisual) currentVisual->SetFlag(dimmed);
}

void CellItemView::SetValue(float newValue) {
  value = newValue;
  if (currentVisual) currentVisual->SetValue(value);
}

Ref<Tween> CellItemView::FadeTo(float target, float duration) {
  // The fade runs through `SetValue`, so the stored value follows it and a visual switched in
  // halfway picks up the current one.
  return Tweens::Float({this, &CellItemView::GetValue}, {this, &CellItemView::SetValue}, target, duration)
      ->SetTarget(this);
}

void CellItemView::RefreshVisual() {
  if (currentVisual) currentVisual->Refresh();
}

void CellItemView::PlayAppear() {
  appearEffect->Reset();
  appearEffect->Play();
}

void CellItemView::SnapToAnchor() { CachedTransform()->SetPosition(anchor->Position()); }

Ref<Tween> CellItemView::MoveToAnchor() {
  // The target is read now; an anchor that moves afterwards is not followed.
  return Tweens::Move(CachedTransform(), anchor->Position(), kMoveToAnchorSeconds);
}

void CellItemView::ResetTransform() {
  CachedTransform()->SetLocalScale(kOne);
  CachedTransform()->SetLocalRotation(kIdentity);
}

void CellItemView::DestroySelf() {
  // Cleared first, so that no selection is reported through it while the object goes.
  onSelected = nullptr;
  Destroy(CachedGameObject());
}

}  // namespace pebblor
