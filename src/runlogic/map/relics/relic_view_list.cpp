/*
 * Shows the held relics in a fixed set of views and keeps them up to date from the inventory's
 * events. Each event goes to every view, and a view drops those about a relic other than its own.
 * A change of the held relics clears all views and fills them again from the first. Init makes the
 * links to the events and OnDestroy undoes them, both through Follow.
 */
#include "runlogic/map/relics/relic_view_list.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text_label.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/following.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {
namespace {

constexpr float kDisabledAlpha = 0.1f;

}  // namespace

void RelicView::Clear() {
  relic = nullptr;
  available = true;
  acted = false;
  // Needs the two flags above to be reset first, as the mark is worked out from them.
  ShowActed();
  icon->Hide();
  iconGroup->SetAlpha(1);
  glow->SetEnabled(false);
  statusRoot->SetActive(false);
}

void RelicView::ShowRelic(Ref<Relic> shown) {
  relic = shown;
  icon->Show(relic->definition);
  // The relic must be set by now, or the update would be ignored as news of another one.
  OnRelicUpdated(relic);
}

void RelicView::OnRelicUpdated(Ref<Relic> subject) {
  if (subject != relic) return;
  statusText->SetText(relic->StatusText());
  statusRoot->SetActive(!statusText->GetText().empty());
}

// A disabled relic ignores this. Its glow went out when it was disabled, and enabling it does not
// bring the glow back: that takes the next primed event.
void RelicView::OnRelicHighlight(Ref<Relic> subject, bool primed) {
  if (subject == relic && available) glow->SetEnabled(primed);
}

void RelicView::OnRelicEnabled(Ref<Relic> subject, bool enable) {
  if (subject != relic) return;
  available = enable;
  if (!enable) glow->SetEnabled(false);
  iconGroup->SetAlpha(enable ? 1 : kDisabledAlpha);
  // The mark needs both a relic that has acted and one that is disabled. This call and the one in
  // OnRelicFired cover both orders: fired and then disabled, or disabled and then fired.
  ShowActed();
}

void RelicView::OnRelicFired(Ref<Relic> subject) {
  if (subject != relic) return;
  firedFeedback->Play();
  acted = true;
  ShowActed();
}

// Only the acted flag is reset. Whether the relic is available, and so its dimming, changes
// through OnRelicEnabled alone until the view is cleared.
void RelicView::OnFightStarting() {
  acted = false;
  ShowActed();
}

void RelicView::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft() && MayUse(this) && relic) onClick();
}

// A view needs no set-up of its own before it is first cleared: its parts are wired where it is built.
void RelicViewList::Init() {
  Follow(true);
  ClearViews();
  focusObject->SetActive(false);
  group = NewSelectionGroup({.secondFlag = false, .wrap = false});
  group->SetItems({this});
}

void RelicViewList::OnDestroy() { Follow(false); }

// Makes or undoes the same set of links, depending on the flag. A link added here is therefore
// also removed in OnDestroy, and no view is called after the list is gone.
void RelicViewList::Follow(bool follow) {
  // A board without a run has no relics to follow, and asking for them would make an inventory of its own.
  if (!RelicInventory::HasInstance()) return;
  const Ref<RelicInventory> relics = RelicInventory::Instance();
  SetFollowing(relics->changed, follow, {this, &RelicViewList::OnRelicsChanged});
  for (Ref<RelicView> view : views) {
    SetFollowing(relics->relicUpdated, follow, {view, &RelicView::OnRelicUpdated});
    SetFollowing(relics->relicPrimed, follow, {view, &RelicView::OnRelicHighlight});
    SetFollowing(relics->relicEnabledChanged, follow, {view, &RelicView::OnRelicEnabled});
    SetFollowing(relics->relicFired, follow, {view, &RelicView::OnRelicFired});
  }
  // The controller must exist by the time Init runs, or the views do not hear of starting fights
  // and keep their acted flags until they are cleared.
  if (EncounterController::HasInstance()) {
    SetFollowing(EncounterController::Instance()->encounterStarting, follow, {this, &RelicViewList::OnFightStarting});
  }
}

void RelicViewList::OnFightStarting(Ref<EncounterRecord>) {
  for (Ref<RelicView> view : views) view->OnFightStarting();
}

// Reaches the views that are in the list now, so the list must be filled first. Submit calls the
// handler without a check, so it has to be set before the gamepad can submit.
void RelicViewList::SetSubmitHandler(Callback<void()> handler) {
  submitHandler = handler;
  for (Ref<RelicView> view : views) view->SetSubmitHandler(handler);
}

void RelicViewList::OnRelicsChanged() {
  ClearViews();
  const List<Ref<Relic>>& held = RelicInventory::Instance()->held;
  // There must be at least as many views as held relics. With 3 held, views 0 to 2 are filled and
  // the rest stay cleared.
  for (int i = 0; i < held.Count(); ++i) views[i]->ShowRelic(held[i]);
}

void RelicViewList::ClearViews() {
  for (Ref<RelicView> view : views) view->Clear();
}

bool RelicViewList::IsInScene() const { return GetGameObject()->ActiveInHierarchy(); }

void RelicViewList::SetSelected(bool focused) { focusObject->SetActive(focused); }

}  // namespace pebblor
