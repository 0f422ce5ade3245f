/*
 * Fills a fixed set of card slots from the party and passes picks up to the owner. Refresh pairs
 * slots and dice by index and puts only the filled slots into the focus group, so a focus index is
 * also a party index. Clicks and gamepad focus both end in a slot's onPicked, which runs through
 * ForwardPick to the handler that the screen has set. Init has to come first, because it creates
 * the selection group that the panel's other methods use.
 */
#include "runlogic/ui/screens/home/party_lineup_panel.h"

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/screens/party/die_summary_card.h"

namespace pebblor {

void LineupDieSlot::Init() {
  card->SetHandler({this, &LineupDieSlot::OnCardClicked});
  HideMarkers();
}

void LineupDieSlot::Show(Ref<pebblor::Die> shown) {
  die = shown;
  card->SetActiveIfChanged(true);
  card->Show(die);
  RefreshMarkers();
}

// An empty place shows neither a blank card nor the upgrade marks of the die that stood there before.
void LineupDieSlot::Clear() {
  // Without a die, OnCardClicked and SetSelected make no pick, so an empty slot cannot reach the
  // screen.
  die = nullptr;
  card->Clear();
  card->SetActiveIfChanged(false);
  HideMarkers();
}

void LineupDieSlot::SetLocked(bool locked) { lockedMarker->SetActive(locked); }

// The value is inverted because a set state here means a pick, while the last argument of the pick
// handler means clear.
void LineupDieSlot::SetCardState(bool value) { card->Activate(!value, /*force=*/true); }

void LineupDieSlot::HideMarkers() {
  for (const auto& marker : markers) marker->GetGameObject()->SetActive(false);
  if (markersNote) markersNote->Hide();
}

void LineupDieSlot::ResetMarkers() {
  for (const auto& marker : markers) {
    // Starting from identity makes repeated calls give the same pose. Two half turns on top of
    // each other would bring the marker round to the front again.
    marker->SetLocalRotation(kIdentity);
    marker->Rotate(Vec3{0, 180, 0});
  }
}

void LineupDieSlot::PlayPickSound() { PlayEffect(kSlotPickSound); }

void LineupDieSlot::SetSelected(bool selected) {
  // Like a click, the focus picks only the die that a tutorial points at, if it points at one.
  if (selected && die && GameManager::Instance()->IsTutorialTarget(card)) {
    onPicked(die, card, /*keepTab=*/true, /*clear=*/false);
  }
  if (!markersNote) return;
  if (selected && ShowsMarkers()) {
    markersNote->Say(markersNote->key);
  } else {
    markersNote->Hide();
  }
}

bool LineupDieSlot::ShowsMarkers() const {
  return markers.Any([](const Ref<Transform>& marker) { return marker->GetGameObject()->ActiveSelf(); });
}

// A click on the card keeps the sheet on its first page, and one on an upgrade pip turns it to the upgrades.
void LineupDieSlot::OnCardClicked(Ref<DieSummaryCard> clicked, bool fromCard, bool value) {
  if (!die) return;
  PlayPickSound();
  onPicked(die, clicked, fromCard, value);
}

// Markers past the die's option count stay hidden and face down, and the others are turned to the
// front. Both marker lists need at least as many entries as the die has options. A die at level 0
// that cannot be upgraded shows none of them.
void LineupDieSlot::RefreshMarkers() {
  ResetMarkers();
  HideMarkers();
  if (!die) return;
  const int options = die->definition->upgrades.Count();
  if (die->CanBeUpgraded()) {
    for (int k = 0; k < options; ++k) markers[k]->GetGameObject()->SetActive(true);
  }
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  const int chosen = die->level;
  const Color chosenColour =
      die->definition->dieClass == DieClass::Geode ? palette->upgradeChosenSpecialColour : palette->upgradeChosenColour;
  for (int k = 0; k < options; ++k) {
    markers[k]->SetLocalRotation(kIdentity);
    // A die that took an upgrade shows all its options, the taken one in colour.
    if (chosen > 0) markers[k]->GetGameObject()->SetActive(true);
    // The level counts from one and the markers from zero: level 2 colours markers[1], and level 0
    // colours none.
    markerRenderers[k]->color = chosen == k + 1 ? chosenColour : palette->upgradeOptionColour;
  }
}

void PartyLineupPanel::Init() {
  for (const auto& slot : slots) {
    slot->Init();
    slot->SetPickedHandler({this, &PartyLineupPanel::ForwardPick});
  }
  selection = NewSelectionGroup(
      {.horizontal = true, .secondFlag = true, .wrap = false, .columns = kColumns, .snapToShortLine = false});
}

void PartyLineupPanel::Refresh() {
  // The old selection goes before the items change, since its index could afterwards mean another
  // die or lie past the end.
  selection->ForgetSelection();
  const Ref<DiceInventory> dice = DiceInventory::Instance();
  SelectionGroup::Items shown;
  for (int i = 0; i < slots.Count(); ++i) {
    const Ref<LineupDieSlot> slot = slots[i];
    // Locking depends on capacity alone, not on the die. With a capacity of 5 and three dice,
    // slots 0 to 2 show dice, 3 and 4 are empty but open, and those from 5 on are locked.
    slot->SetLocked(i >= dice->capacity);
    if (i < dice->party.Count()) {
      slot->Show(dice->party[i]);
      shown.Add(slot);
    } else {
      slot->Clear();
    }
  }
  selection->SetItems(shown);
}

// A direction counts as handled even if the focus could not move, and releases are left to others.
bool PartyLineupPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Up: selection->Navigate(NavDirection::Up); return true;
    case InputActionId::Down: selection->Navigate(NavDirection::Down); return true;
    case InputActionId::Left: selection->Navigate(NavDirection::Left); return true;
    case InputActionId::Right: selection->Navigate(NavDirection::Right); return true;
    default: return false;
  }
}

void PartyLineupPanel::ForwardPick(Ref<pebblor::Die> die, Ref<DieSummaryCard> card, bool keepTab, bool clear) {
  // The handler is looked up at pick time, so the screen may set or replace it after Init.
  onSlotPicked(die, card, keepTab, clear);
}

}  // namespace pebblor
