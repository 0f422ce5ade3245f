/*
 * Sets out the keepsakes earned before, reveals the new ones in turn and then lets the player
 * browse. The callback that an object runs on its return home drives the reveal: `RevealNext`
 * gives an object a home and inspects it, `EndInspect` sends it back, and `OnObjectReturned` calls
 * `RevealNext` again until nothing is left and `onRevealDone` takes over. `RevealSpecial` then
 * leads to `StartBrowsing`, directly or by way of the special object. `current` is the object in
 * hand, `inputEnabled` shuts out picks and navigation while things move, and `browsing` tells the
 * reveal from free choice. `Init` must run first, since it makes the selection groups that later
 * steps fill.
 */
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"
#include "runlogic/ui/screens/inspect/milestone_placement.h"

namespace pebblor {
namespace {

constexpr float kIntroStepSeconds = 1;
constexpr float kSpecialFlightSeconds = 1;
constexpr float kPauseBeforeCards = 0.2f;
constexpr float kCardSlideSeconds = 0.2f;
constexpr float kBackdropDelay = 0.15f;
constexpr float kBackdropFadeSeconds = 0.3f;
constexpr float kBackdropAlpha = 0.9f;

void Bind(Ref<UiButton> button, Callback<void()> click) {
  button->SetClickHandler(click);
  button->AddClickHandler([] { PlayEffect(sounds::kClick); });
}

/// Shows each row on the mount of its index, and switches the other mounts off, so that a keepsake with fewer gear
/// cards than the one inspected before it shows none of that one's cards beside it.
template <class Mount, class Row>
void FillMounts(const List<Ref<Mount>>& mounts, const List<Ref<Row>>& rows) {
  // Rows beyond the last mount are left out: five rows on three mounts show the first three.
  for (int i = 0; i < mounts.Count(); ++i) {
    mounts[i]->SetActiveIfChanged(i < rows.Count());
    if (i < rows.Count()) mounts[i]->Show(rows[i]);
  }
}

}  // namespace

void SceneObjectInspector::Init() {
  placement->HideBadges();
  inputEnabled = false;
  List<Ref<InspectableObject>> all = objects;
  all.Add(specialObject);
  for (const Ref<InspectableObject> object : all) {
    object->HideBadge();
    object->onSelected = {this, &SceneObjectInspector::OnObjectSelected};
    object->SetActiveIfChanged(false);
  }
  closeButton->SetActiveIfChanged(false);
  backdrop->SetEnabled(false);
  Bind(closeButton, {this, &SceneObjectInspector::EndInspect});
  HideCardHolders();
  RestMovers();
  tooltipStack->Init();
  for (const Ref<InspectGearMount> mount : gearMounts) mount->BindKeywordHandlers(tooltipStack);
  looseGroup = NewSelectionGroup({});
  rowGroup = NewSelectionGroup({});
}

// Ties each object to a row by index. `FindObjectForRow` depends on this, so it comes before any
// arranging; a row beyond the last object stays in `displayedRows` but has no object to be found.
void SceneObjectInspector::SetDisplayedRows(const Rows& rows) {
  displayedRows = rows;
  for (int i = 0; i < std::min(rows.Count(), objects.Count()); ++i) objects[i]->ShowRow(rows[i]);
}

void SceneObjectInspector::SetOwnedRows(const Rows& rows) {
  // What is displayed but not owned is new: with A, B and C displayed and A owned, B and C are
  // left for the reveal.
  newRows.AddRange(displayedRows.Where([&](Ref<MilestoneDefinition> row) { return !rows.Contains(row); }));
  ArrangeByGroup(rows);
  continueButton->SetActiveIfChanged(false);
}

void SceneObjectInspector::ArrangeByGroup(const Rows& rows) {
  for (int i = 0; i < slotRows.Count(); ++i) {
    const Rows group = MilestonesOfGroup(rows, i + 1);
    const Ref<InspectableObject> object = group.IsEmpty() ? nullptr : FindObjectForRow(group.Last());
    if (!object) continue;
    object->SetActiveIfChanged(true);
    object->SetParent(SettleInRow(object, slotRows[i]), false);
    object->Open();
  }
  // Keepsakes of no group that were earned before stand on the loose shelf, so that none goes missing on a later visit.
  for (const Ref<MilestoneDefinition> row : MilestonesOfGroup(rows, 0)) {
    const Ref<InspectableObject> object = FindObjectForRow(row);
    if (!object || nextFreeSpot >= freeSpots.Count()) continue;
    object->SetActiveIfChanged(true);
    // The spot is read before `SettleOnFreeSpot` moves `nextFreeSpot` on. The other way round, the
    // object would stand on one spot and have the one before it as its home.
    object->SetParent(freeSpots[nextFreeSpot], false);
    SettleOnFreeSpot(object, {this, &SceneObjectInspector::OnObjectReturned});
    object->Open();
  }
}

// Rows without an object are passed over and the adapter has a capacity, so fewer objects may be
// held than there are new rows.
void SceneObjectInspector::HoldNewObjects() {
  List<Ref<InspectableObject>> found;
  for (const Ref<MilestoneDefinition> row : newRows) {
    if (const auto object = FindObjectForRow(row)) found.Add(object);
  }
  placement->Collect(found);
}

// Matches by id, not by reference as the adapter's `Find` does, and passes over objects that have
// no definition.
Ref<InspectableObject> SceneObjectInspector::FindObjectForRow(Ref<MilestoneDefinition> row) const {
  return objects.Find(
      [&](Ref<InspectableObject> object) { return object->GetDefinition() && object->GetDefinition()->id == row->id; });
}

Ref<Transform> SceneObjectInspector::SettleInRow(Ref<InspectableObject> object, Ref<SlotRow> row) {
  // The slot is asked for before the object is added, because `TakeFirst` puts away the oldest
  // object of the row, and in an empty row that would be the newcomer.
  const Ref<Transform> slot = row->TakeFirst();
  object->SetHome(slot, {this, &SceneObjectInspector::OnObjectReturned});
  // It must not jump when it changes its parent.
  const Vec3 position = object->GetTransform()->Position();
  row->Add(object);
  object->SetPosition(position, false);
  return slot;
}

// Needs a spot to be left. `nextFreeSpot` runs on through the whole visit: if two earlier
// keepsakes took spots 0 and 1, the next new one without a group gets spot 2. Joining `looseGroup`
// lets navigation reach the object.
void SceneObjectInspector::SettleOnFreeSpot(Ref<InspectableObject> object, Callback<void()> afterReturn) {
  object->SetHome(freeSpots[nextFreeSpot++], afterReturn);
  looseGroup->Add(object);
}

void SceneObjectInspector::ShowSpecialDice(const List<Ref<DieDefinition>>& dice) {
  specialObject->ClearInfo();
  // Without dice `specialHasDice` stays false, and `RevealSpecial` goes straight on to browsing.
  if (dice.IsEmpty()) return;
  specialObject->ShowDice(dice);
  FillMounts(dieMounts, dice);
  specialHasDice = true;
}

void SceneObjectInspector::SetButtonHandlers(Callback<void()> click, Callback<void()> back) {
  Bind(continueButton, click);
  onBack = back;
}

void SceneObjectInspector::RestMovers() {
  for (const Mover& mover : {firstMover, secondMover}) mover.object->SetPosition(mover.restPoint->Position());
}

void SceneObjectInspector::StartIntro() {
  inputEnabled = false;
  specialObject->SetAfterReturn({this, &SceneObjectInspector::OnObjectReturned});
  RestMovers();
  // The steps follow one another: a second of rest, a second for each of the two movers and
  // another of rest, so the first reveal comes after four seconds.
  const Ref<Sequence> intro = Tweens::NewSequence()->AppendInterval(kIntroStepSeconds);
  for (const Mover& mover : {firstMover, secondMover}) {
    intro->Append(Tweens::Move(mover.object, mover.target->Position(), kIntroStepSeconds));
  }
  intro->AppendInterval(kIntroStepSeconds)->AppendCallback({this, &SceneObjectInspector::RevealNext})->SetTarget(this);
}

// A back handler, if there is one, takes over with the input off; otherwise the intro plays again.
// `revealCounter` is not set back, so the reveal goes on from where it was.
void SceneObjectInspector::RestartIntro() {
  if (!onBack) return StartIntro();
  RestMovers();
  inputEnabled = false;
  onBack();
}

void SceneObjectInspector::RevealNext() {
  // The queue gives just the number of reveals; which object comes next is the adapter's order.
  // With three rows queued and two objects held, the third call gets null and ends the reveal.
  const Ref<InspectableObject> object = revealCounter < revealQueue.Count() ? placement->TakeFirst() : nullptr;
  // Fewer objects held than rows to reveal ends the reveal too, or the room would wait for ever with its way out shut.
  if (!object) return onRevealDone();
  ++revealCounter;
  // The home has to be set before `Inspect`. An object without one reports no return, and the
  // reveal would stop there.
  if (const int group = object->GetDefinition()->group; group > 0) {
    SettleInRow(object, slotRows[group - 1]);
  } else {
    SettleOnFreeSpot(object, {this, &SceneObjectInspector::OnObjectReturned});
  }
  Inspect(object);
}

void SceneObjectInspector::RevealSpecial() {
  if (!specialHasDice) return StartBrowsing();
  // The special die's flight is a sequence like any inspection, and the room takes no input until it has landed.
  inputEnabled = false;
  specialObject->SetActiveIfChanged(true);
  specialObject->SetPosition(specialStart->Position(), false);
  specialObject->HideBadge();
  // Its return starts the browsing instead of calling `OnObjectReturned`. That would call
  // `RevealNext`, since `browsing` is still false, and so run `onRevealDone` a second time.
  SettleOnFreeSpot(specialObject, {this, &SceneObjectInspector::StartBrowsing});
  Tweens::Move(specialObject->GetTransform(), specialTarget->Position(), kSpecialFlightSeconds)
      ->OnComplete({this, &SceneObjectInspector::InspectSpecial});
}

void SceneObjectInspector::StartBrowsing() {
  continueButton->SetActiveIfChanged(true);
  browsing = true;
  SelectionGroup::Items standing;
  // Just the last object of each row can be reached by navigation, as the earlier ones have been
  // put away.
  for (const Ref<SlotRow> row : slotRows) {
    if (row->Last()) standing.Add(row->Last());
  }
  looseGroup->SetHandlers({this, &SceneObjectInspector::OnLooseGroupNavigateOut}, nullptr);
  rowGroup->SetHandlers({this, &SceneObjectInspector::OnRowGroupNavigateOut}, nullptr);
  rowGroup->SetItems(standing);
  SetInputEnabled(true);
}

void SceneObjectInspector::PlaceAllAtOnce() {
  placement->PlaceByGroup(revealQueue, slotRows, freeSpots);
  continueButton->SetActiveIfChanged(true);
}

Ref<Sequence> SceneObjectInspector::Inspect(Ref<InspectableObject> object) {
  inputEnabled = false;
  looseGroup->ClearSelection();
  rowGroup->ClearSelection();
  // The old object is put away before `current` changes and before the backdrop and cards are set
  // up, because `EndInspect` sends `current` home, fades the backdrop out and hides both card
  // holders.
  if (current && current != object) EndInspect();
  current = object;
  const Ref<MilestoneDefinition> row = object->GetDefinition();
  if (row) SteamAchievements::Instance()->OnInspect(row);
  object->Open();
  SetBackdrop(true);

  const Ref<Sequence> sequence = object->FlyTo(focusPoint);
  sequence->OnComplete({this, &SceneObjectInspector::ShowCloseButton});
  // The special object is tested first, as its cards come from `dieMounts` and it may have no row.
  // Any other object must have a definition, since its gear is read without a check.
  if (object == specialObject) {
    AppendCards(sequence, diceCardHolder, {this, &SceneObjectInspector::PopDiePanels});
  } else if (!row->unlockedGear.IsEmpty()) {
    FillMounts(gearMounts, row->unlockedGear);
    AppendCards(sequence, gearCardHolder, {this, &SceneObjectInspector::PopGearPanels});
  }
  return sequence;
}

void SceneObjectInspector::AppendCards(Ref<Sequence> sequence, Ref<Transform> holder, Callback<void()> pop) {
  holder->SetPosition(holderRestPoint->Position());
  holder->GetGameObject()->SetActive(true);
  // After the pause the object moves aside while the cards slide in, both over the same 0.2
  // seconds. `current` must already be the object that the sequence moves.
  sequence->AppendInterval(kPauseBeforeCards)
      ->Append(Tweens::Move(current->GetTransform(), asidePoint->Position(), kCardSlideSeconds))
      ->Join(Tweens::Move(holder, holderTarget->Position(), kCardSlideSeconds))
      ->OnComplete(pop);
}

void SceneObjectInspector::PopGearPanels() {
  for (const Ref<InspectGearMount> mount : gearMounts) mount->Pop();
}

void SceneObjectInspector::PopDiePanels() {
  for (const Ref<InspectDieMount> mount : dieMounts) mount->Pop();
}

void SceneObjectInspector::ShowCloseButton() { closeButton->SetActiveIfChanged(true); }

void SceneObjectInspector::EndInspect() {
  closeButton->SetActiveIfChanged(false);
  SetBackdrop(false);
  if (!current) return;
  HideCardHolders();
  inputEnabled = false;
  // `current` is cleared before the object sets off, so that `OnObjectReturned` finds no object in
  // hand and turns the input on again.
  std::exchange(current, nullptr)->ReturnHome();
}

void SceneObjectInspector::HideCardHolders() {
  for (const Ref<Transform>& holder : {gearCardHolder, diceCardHolder}) {
    holder->GetGameObject()->SetActive(false);
    holder->SetPosition(holderRestPoint->Position());
  }
}

void SceneObjectInspector::OnObjectSelected(Ref<InspectableObject> object) {
  if (inputEnabled && browsing && object != current) Inspect(object);
}

void SceneObjectInspector::OnObjectReturned() {
  // An object may come home while another is already in hand; the input then stays off. This comes
  // before `RevealNext`, which may lead to the special object's flight with `current` still null:
  // enabling the input afterwards would open the room in mid-flight.
  if (!current) SetInputEnabled(true);
  if (!browsing) RevealNext();
}

void SceneObjectInspector::SetInputEnabled(bool enable) {
  inputEnabled = enable;
  if (enable && currentGroup && InputManager::Instance()->GamepadMode()) currentGroup->Focus();
}

void SceneObjectInspector::HideButtons() {
  continueButton->SetActiveIfChanged(false);
  closeButton->SetActiveIfChanged(false);
}

void SceneObjectInspector::SetBackdrop(bool show) {
  backdrop->SetEnabled(true);
  // A fade still running is stopped first, or two would pull at the same alpha. Showing takes 0.15
  // + 0.3 = 0.45 seconds, hiding 0.3.
  if (backdropTween) backdropTween->Kill();
  backdropTween = Tweens::NewSequence();
  if (show) backdropTween->AppendInterval(kBackdropDelay);
  backdropTween->Append(Tweens::Fade(backdrop, show ? kBackdropAlpha : 0, kBackdropFadeSeconds));
}

// Returns whether the press was meant for this room. Directions count as handled even while the
// input is off, so they go no further.
bool SceneObjectInspector::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (DirectionOf(id) != NavDirection::None) {
    if (inputEnabled) Navigate(DirectionOf(id));
  } else if (id == InputActionId::Submit) {
    // The close button comes before the selection, so the same action puts an inspected object
    // away and otherwise submits the current group.
    if (closeButton->CanClick()) {
      closeButton->Click();
    } else if (currentGroup) {
      currentGroup->Submit(pressed);
    }
  } else if (id == InputActionId::Confirm) {
    if (continueButton->CanClick()) continueButton->Click();
  } else {
    return false;
  }
  return true;
}

void SceneObjectInspector::Navigate(NavDirection direction) {
  if (!currentGroup && looseGroup->Count() > 0) currentGroup = looseGroup;
  if (!currentGroup && rowGroup->Count() > 0) currentGroup = rowGroup;
  if (currentGroup) currentGroup->Navigate(direction);
}

void SceneObjectInspector::MoveFocus(Ref<SelectionGroup> from, Ref<SelectionGroup> to, bool toLast) {
  // An empty group is never entered; the selection stays where it was.
  if (to->Count() == 0) return;
  from->ClearSelection();
  currentGroup = to;
  to->Select(toLast ? to->Count() - 1 : 0);
}

void SceneObjectInspector::OnLooseGroupNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Right || direction == NavDirection::Down) MoveFocus(looseGroup, rowGroup, false);
}

void SceneObjectInspector::OnRowGroupNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction == NavDirection::Left || direction == NavDirection::Up) {
    // Left enters the loose group at its end and Up at its start: with four loose objects, index 3
    // or index 0.
    MoveFocus(rowGroup, looseGroup, direction == NavDirection::Left);
  }
}

}  // namespace pebblor
