/*
 * Mirrors the consumable inventory in a row of slots. Refresh rebuilds the entries and ShowEntries
 * hands them to the slots by index, while Init decides how many slots are active. A slot pulses
 * only if its entry has a scene object.
 */
#include "runlogic/ui/screens/shop/consumable_bar.h"

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/core/coroutine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/row_text_pair.h"

namespace pebblor {
namespace {

constexpr float kPulseSpeed = 5;
constexpr float kPulseScale = 0.45f;
constexpr float kLowestAlpha = 0.1f;

}  // namespace

void ConsumableBarSlot::Set(const ConsumableBarEntry& shown) {
  entry = shown;
  ShowPicture(icon, PictureOf(entry.held->row));
}

void ConsumableBarSlot::Clear() {
  entry = {};
  icon->SetEnabled(false);
}

// Compares the owning game objects, so a different component on the same object also matches. An
// entry without a scene object matches nothing.
bool ConsumableBarSlot::IsFor(Ref<Component> component) const {
  return entry.sceneObject && entry.sceneObject->GetGameObject() == component->GetGameObject();
}

void ConsumableBarSlot::Update() {
  if (!entry.sceneObject) return;
  // The sine plus 1 runs from 0 to 2, so the pulse runs from 0 to 0.9. The clamp lifts its low end
  // to 0.1, which keeps the icon faintly visible.
  const float pulse = (std::sin(kPulseSpeed * GameManager::Instance()->playClock) + 1) * kPulseScale;
  icon->color.a = std::clamp(pulse, kLowestAlpha, 1.0f);
}

void ConsumableBar::Init() {
  for (int i = 0; i < slots.Count(); ++i) slots[i]->SetActiveIfChanged(i < GameManager::Instance()->slotCount);
}

void ConsumableBar::Refresh() {
  // Entries made here have no scene object, so any link set on the old ones is dropped.
  entries =
      ConsumableInventory::Instance()->held.Map([](Ref<RowTextPair> held) { return ConsumableBarEntry{.held = held}; });
  ShowEntries();
}

// `entries` is kept, so a later ShowEntries brings the same icons back.
void ConsumableBar::ClearAll() {
  for (const auto& slot : slots) slot->Clear();
}

void ConsumableBar::ShowEntries() {
  // With three slots and two entries the third slot is cleared; entries beyond the last slot are
  // not shown.
  for (int i = 0; i < slots.Count(); ++i) i < entries.Count() ? slots[i]->Set(entries[i]) : slots[i]->Clear();
}

void ConsumableBar::PlayFeedbacks() {
  for (const auto& feedback : feedbacks) feedback->Play();
}

}  // namespace pebblor
