/*
 * Lets dice gather something over several throws and release it later. One die hoards item kinds
 * until it is thrown first, one holds the kinds that its faces snatched, and one counts charge up
 * to a limit and then discharges. What is gathered lives in plain fields of the die, while its
 * release is queued as actions under the step that caused it. The hoard is also written to the
 * save record, and the other two stores are emptied when the face overrides are cleared.
 */
#include "runlogic/content/dice/items/storing_dice.h"

#include "engine/animation/tweens.h"
#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/config/actor_animation_config.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

constexpr std::string_view kHoardKey = "hoard";
constexpr std::string_view kHoardLabel = "DieHoard";
constexpr std::string_view kChargeLabel = "DieCharge";
constexpr std::string_view kChargeSpeech = "Speech_Charge";
constexpr std::string_view kDischargeLine = "Discharge";
constexpr std::string_view kOverloadLine = "Overload";
constexpr int kOverloadChargeMax = 4;
constexpr float kDischargePause = 1;

/// Ember, Dew, Moss and Spark have an icon in running text.
bool HasTextIcon(StatusKind kind) { return kind >= StatusKind::Ember && kind <= StatusKind::Spark; }

}  // namespace

// Keeps two views of the hoard in step: Ember, Ember, Moss gives three entries in storedKinds, and
// counts of 2 for Ember and 1 for Moss. The list drives the scattering and the save, the counts
// drive the description.
void DieKind094::AddValues(const List<StatusKind>& kinds) {
  storedKinds.AddRange(kinds);
  for (StatusKind stored : kinds) ++kindCounts[stored];
}

void DieKind094::EmptyHoard() {
  storedKinds.Clear();
  kindCounts.Clear();
}

void DieKind094::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  // A throw that fails this test leaves the hoard untouched for a later one.
  if (!lastRoll || !lastRoll->isFirstRoll) return;
  for (StatusKind stored : storedKinds) QueueEffects(nullptr, stored, 1, step);
  if (level == 1) {
    // The second pass picks a cell anew for each kind, so a hoard of Ember and Dew makes four
    // effects in all, and two of them may share a cell.
    for (StatusKind stored : storedKinds) QueueEffects(PickOne(lastRoll->board->cells), stored, 1, step);
  }
  // Comes last because both passes read the list.
  EmptyHoard();
}

std::string DieKind094::ExtraDescription() {
  if (kindCounts.IsEmpty()) return {};
  std::string counts;
  for (const auto& [stored, count] : kindCounts) {
    // Kinds without an icon stay in the hoard and are scattered, but are left out of this text.
    if (HasTextIcon(stored)) counts += fmt::format("{}{} ", GameUtils::GetTypeTag(stored), count);
  }
  return Labelled(kHoardLabel, counts);
}

Ref<SaveRecord> DieKind094::ToSaveRecord() {
  const Ref<SaveRecord> record = Die::ToSaveRecord();
  // Stored as the text of a JSON array of names, with order and duplicates kept. The counts are
  // not saved, since loading rebuilds them through AddValues.
  record->entries.Set(kHoardKey, Json::ArrayOf(storedKinds.Map(StatusKindName)).Dump());
  return record;
}

void DieKind094::LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) {
  Die::LoadSaveRecord(record, gearOnly);
  const Json* saved = record->entries.Find(kHoardKey);
  // Loading gear alone, or a record without this entry, keeps the present hoard.
  if (gearOnly || !saved) return;
  // Without this, loading into a die that already holds kinds would add the saved ones on top.
  EmptyHoard();
  const Json names = Json::Parse(saved->AsText());
  for (const Json& name : names.Items()) AddValues({ParseStatusKind(name.AsText())});
}

void DieKind123::OnActorSpawned() { strikeEffect = SpawnParticles(die_effects::kSnatch, CachedTransform()); }

void DieKind123::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  faceKinds.Clear();
  pendingKinds.Clear();
  hoverArmed = false;
}

void DieKind123::SetFaceKinds(const List<StatusKind>& kinds) {
  faceKinds = kinds;
  // Armed even by an empty list, so that the aim marks appear once the faces have snatched,
  // whatever they got.
  hoverArmed = true;
}

void DieKind123::PlayStrike(Ref<GameAction> parent) {
  if (!cell) return;
  const Side side = FacingSideOf(cell);
  const auto showImpact = [this, side] {
    // The cast relies on the sides having the same numeric values as their anchors.
    ReplayAt(strikeEffect, actor->GetAnchor(static_cast<AnchorType>(side)));
    const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(die_effects::kSnatch);
    AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::Low);
  };
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->sequence = actor->BuildActionTween(ActorMotion::Strike, {.side = side, .targetCell = cell->facingCell});
  // Puts effect and sound halfway through the move: a strikeMoveDuration of 0.4 would place them
  // at 0.2.
  signal->sequence->InsertCallback(actor->GetAnimationConfig()->strikeMoveDuration / 2, {this, showImpact});
  QueueSignal(signal, parent);
}

std::string DieKind123::GetFaceInfoText(Ref<DieFace> face) {
  if (!IsFace(face, die_faces::kThrowSnatched)) return {};
  return Join(faceKinds.Where(HasTextIcon).Map(GameUtils::GetTypeTag), "");
}

// Before its faces have taken anything it marks no cell; the pointer reads an empty list as no marks at all.
Cells DieKind123::FacingCellIf(Ref<Cell> target, bool hasItems) const {
  // GetAimCells asks for an empty facing cell and GetAimCellsAlt for a filled one, so an armed die
  // marks it in just one of the two.
  if (!target || !hoverArmed || target->facingCell->HasItems() != hasItems) return {};
  return {target->facingCell};
}

void DieKind124::AddCharge(int amount, Ref<GameAction> parent) {
  // Anything above the limit is lost: charge 2 of 3 plus 2 is cut to 3, which is announced as
  // full, then reset to 0 for a single discharge. A negative amount can drain it to 0 at most.
  charge = std::clamp(charge + amount, 0, chargeMax);
  SayCounterLine(this, kChargeSpeech, charge, chargeMax);
  if (charge < chargeMax) return;
  charge = 0;
  QueueStep(parent, [this](Ref<GameAction> step) { Discharge(step); });
}

void DieKind124::Discharge(Ref<GameAction> step) {
  // The charge is already spent by now, so a die that has lost its cell discharges without effect.
  if (!cell) return;
  const bool overloads = level == 2;
  QueueMotionThenSay(this, ActorMotion::Hop, step, overloads ? kOverloadLine : kDischargeLine)->delayAfter =
      kDischargePause;
  ThrowOneOfEachKind(this, cell, step);
  if (overloads) ThrowOneOfEachKind(this, nullptr, step);
}

void DieKind124::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  // The limit is kept, as it comes from the upgrades and not from the faces.
  charge = 0;
}

void DieKind124::LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) {
  // The base logs the upgrade in the run's record; without it the upgrade of this die would be missing there.
  Die::LogCommandEvent(row, silent);
  // This equals the starting limit, so a new die needs three charges until the second upgrade
  // raises it to four.
  if (row->number == 1) chargeMax = kUsualChargeMax;
  if (row->number == 2) chargeMax = kOverloadChargeMax;
}

std::string DieKind124::ExtraDescription() { return CounterText(UiTextOf(kChargeLabel), charge, chargeMax); }

void AddStoringDice(DieTable& table) {
  table.Add<DieKind094>("DieKind094");
  table.Add<DieKind123>("DieKind123");
  table.Add<DieKind124>("DieKind124");
}

}  // namespace pebblor
