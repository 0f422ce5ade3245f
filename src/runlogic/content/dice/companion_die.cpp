#include "runlogic/content/dice/companion_die.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// The ids of its own faces, written only when they are not the ones its level gives, so that older records and
/// those of an unchanged companion read as before.
constexpr std::string_view kFacesKey = "faces";

List<std::string> FaceIds(const List<Ref<DieFace>>& faces) {
  return faces.Map([](Ref<DieFace> face) { return face ? face->id : std::string(); });
}

}  // namespace

void DieKind002::Bind(const DieBinding& binding) {
  Die::Bind(binding);
  const FeatureFlags& features = GameManager::Instance()->features;
  flags.gearSlotOpen = features.gearSlotOpen;
  flags.upgradesEnabled = features.upgradesEnabled;
}

void DieKind002::FillFacesWith(StatusKind itemKind) {
  if (const Ref<DieFace> row = PlainFaceOf(itemKind)) SetAllFaces(row);
}

List<Ref<DieFace>> DieKind002::FacesOfLevel() const {
  if (level >= 1) {
    if (const Ref<DieUpgradeDefinition> row = definition->GetUpgrade(level)) return row->faces;
  }
  return definition->faces;
}

Ref<SaveRecord> DieKind002::ToSaveRecord() {
  const Ref<SaveRecord> record = Die::ToSaveRecord();
  const List<std::string> ids = FaceIds(baseFaces);
  if (ids != FaceIds(FacesOfLevel())) record->entries.Set(kFacesKey, Json::ArrayOf(ids));
  return record;
}

void DieKind002::LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) {
  Die::LoadSaveRecord(record, gearOnly);
  const Json* saved = record->entries.Find(kFacesKey);
  if (gearOnly || !saved || !saved->IsArray()) return;
  List<Ref<DieFace>> faces;
  for (const Json& id : saved->Items()) faces.Add(DieFaceTable::faces.Find(id.AsText()));
  // A face that the table no longer knows would leave a hole in the die, so then the level's faces stay.
  if (faces.Count() == baseFaces.Count() && !faces.Any([](Ref<DieFace> face) { return !face; })) SetFaces(faces);
}

void DieKind002::BeforeThrow(Ref<RollGroupAction> group) {
  if (level == 2) ++group->extraRolls;
}

void DieKind002::DespawnActor() {
  if (const Ref<Board> board = EncounterBoard(); board && !owner) owner = board->lineup;
  // The body is gone for good, so the lineup must not wait for it, lay it out or throw it again.
  if (owner && actor.Exists()) owner->ReleaseBody(actor);
  removed = true;
  if (actor) {
    actor->VacateCell();
    ActionQueue::Instance()->UnregisterReactor(actor);
    actor->Destroy();
    actor = nullptr;
  }
  PlaceOnCell(nullptr);
}

bool DieKind002::LeavesCellOnReturn() {
  if (!removed) return true;
  return !flags.knockedOut && (!cell || (actor && actor->stateFlags.IsHidden()));
}

bool DieKind002::CanLeaveCellNow(Ref<GameAction> action) {
  if (!removed) return Die::CanLeaveCellNow(action);
  if (actor) actor->QueueCallback(action);
  return false;
}

void DieKind002::OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<ChallengeDefinition> result, int turn) {
  Die::OnEncounterFinished(encounter, result, turn);
  if (level == 1) UnsealAllFaces();
}

}  // namespace pebblor
