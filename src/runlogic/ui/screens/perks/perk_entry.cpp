/*
 * Draws one perk of the shop's list and passes a pick on to the handler that the list sets.
 * Ownership is read from the current save, so nobody has to report a purchase to an entry: filling
 * the list again turns a priced entry into an owned one. The price texts made here also serve the
 * counter and the shop's labels.
 */
#include "runlogic/ui/screens/perks/perk_entry.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {
namespace {

std::string AmountText(std::string_view icon, int amount, bool affordable) {
  if (affordable) return fmt::format(" <icon={}> {} ", icon, amount);
  return fmt::format(" <icon={}> <color=#E2544E>{}</color> ", icon, amount);
}

}  // namespace

bool OwnsPerk(Ref<PerkDefinition> perk) { return GameManager::Instance()->currentSave->unlockRecords->GetValue(perk); }

std::string PointsText(int amount, bool affordable) { return AmountText("coin", amount, affordable); }

std::string CurrencyText(int amount, bool affordable) { return AmountText("sparkle", amount, affordable); }

void PerkEntry::Setup(Ref<PerkDefinition> newPerk) {
  perk = newPerk;
  icon->sprite = AssetLibrary::Instance()->GetSpriteB(perk->key);
  title->SetText(perk->title);
  if (OwnsPerk(perk)) MarkUnlocked();
}

// The two prices are judged separately: with 3 coins and 20 stardust, a perk that costs 5 and 20
// shows the first in red and the second plain.
void PerkEntry::ShowRequirements(int points, int currency) {
  if (OwnsPerk(perk)) return MarkUnlocked();
  requirementText->SetText(PointsText(perk->cost, points >= perk->cost) +
                           CurrencyText(perk->formulaCost, currency >= perk->formulaCost));
}

void PerkEntry::MarkUnlocked() {
  unlocked = true;
  unlockedObject->SetActive(true);
  lockedObject->SetActive(false);
  availableMarker->SetActive(false);
}

// Leaves the highlight alone, so a selected entry keeps it while the list is refilled; Reset turns
// it off too.
void PerkEntry::Clear() {
  perk = nullptr;
  SetActiveIfChanged(false);
  unlockedObject->SetActive(false);
  requirementText->SetText({});
}

void PerkEntry::Reset() {
  Clear();
  SetHighlight(false);
}

void PerkEntry::SetAvailable(bool available) { availableMarker->SetActive(available && !unlocked); }

void PerkEntry::Click() {
  if (GameManager::Instance()->IsTutorialTarget(this)) Activate();
}

// Skips the tutorial check that Click makes; the list calls it directly when the pad's focus
// moves.
void PerkEntry::Activate() {
  onClicked(this);
  PlayEffect(sounds::kSelect);
}

void PerkEntry::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void PerkEntry::Submit(bool pressed) {
  if (pressed) {
    Activate();
  } else {
    SetHighlight(false);
  }
}

}  // namespace pebblor
