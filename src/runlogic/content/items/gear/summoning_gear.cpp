#include "runlogic/board/board.h"
#include "runlogic/content/dice/party/summoned_dice.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/rules/ability.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// After a throw, a copy of its die lands on the empty cell across, rolls once and leaves.
class MirrorDieGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override {
    return !switchedOff && IsOwnThrow(roll) && owner->IsActiveKind() && HoldsItsCell() &&
           owner->cell->facingCell->IsEmpty();
  }
  bool StillHolds(Ref<GameAction>) override { return !copy || !copy->cell; }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    Say();
    copy = EncounterBoard()->SpawnDieCopy({roll->targetCell->facingCell}, step, owner);
    if (copy) owner->QueueGearEffect(this, {this, &MirrorDieGear::SendCopyOff}, nullptr);
  }

  /// A copy makes no copies, and has no lineup to return to.
  void OnOwnerIsCopy() override { switchedOff = true; }
  bool LeavesCellOnReturn() override { return !switchedOff; }

  void OnAttached(bool silent) override { silent ? DespawnCopy() : SendCopyOff(nullptr); }
  void OnFaceOverridesCleared() override { DespawnCopy(); }
  void RemoveVisuals() override { DespawnCopy(); }

  void SendCopyOff(Ref<GearEffectAction> step) {
    if (!switchedOff && copy && copy->actor) copy->actor->QueueCallback(step);
  }
  void DespawnCopy() {
    if (!switchedOff && copy) copy->DespawnActor();
  }

  Ref<Die> copy;
  bool switchedOff = false;
};

/// Calls the party's companion to the empty cell across from a throw. It stays for as long as the gear's die does.
class CompanionCallGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && owner->IsActiveKind() && HoldsItsCell() && roll->targetCell->facingCell->IsEmpty() &&
           Companion() && !IsCompanionOut();
  }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    Say();
    EncounterBoard()->SpawnLastSpecialDie({roll->targetCell->facingCell}, step);
  }

  bool MatchesOther(Ref<GameAction> action) override {
    const Ref<DieValueAction> recall = action.As<DieValueAction>();
    return recall && !recall->Cancelled() && recall->targetDie == owner && IsCompanionOut();
  }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override { SendOff(nullptr); }
  void OnTurnClosing() override { SendOff(nullptr); }
  void OnBreaking() override { SendOff(nullptr); }
  void OnAsked(Ref<GameAction> action) override { SendOff(action); }
  void OnFaceOverridesCleared() override {
    if (Companion()) special->DespawnActor();
  }
  void OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<Object> result, int turn) override {
    if (Companion()) special->OnEncounterFinished(encounter, result.As<ChallengeDefinition>(), turn);
  }
  void OnPartyChanged() override { FetchCompanion(); }

  void FetchCompanion() {
    const Ref<Die> die = DiceInventory::Instance()->companion;
    // On the companion itself the gear would pass every notice on to itself.
    special = die && die != owner && IsCompanion(die) ? die : nullptr;
  }
  Ref<Die> Companion() {
    if (!special) FetchCompanion();
    return special;
  }
  bool IsCompanionOut() { return Companion() && special->actor && special->cell; }
  void SendOff(Ref<GameAction> parent) {
    if (Companion() && special->actor) special->actor->QueueCallback(parent);
  }

  Ref<Die> special;
};

/// Picks one of its die's faces. Whenever that comes up, a helper lands next to the die and stays for the turn.
class FaceSummonGear final : public StandardGear {
  static constexpr std::string_view kFaceKey = "gearFace";
  static constexpr std::string_view kHelperDoneSpeech = "Speech_DieKind075_Line_TurnOver";

  void OnAttached(bool silent) override {
    if (!silent) face = owner->RandomBaseFaceRow();
  }
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwn(roll) && owner->IsActiveKind() && HoldsItsCell(); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    if (!roll->rolledAbility || roll->rolledAbility->face != face) return;
    const List<Ref<Die>> helpers =
        EncounterBoard()->SpawnDice(std::string(DieKind075::kName), 1, owner->cell->groupCells, step);
    if (helpers.IsEmpty()) return;
    Say();
    for (Ref<Die> helper : helpers) summoned.Add(helper.As<DieKind075>());
  }

  void OnTurnClosing() override {
    // The helper's stay ends with the turn, and it says so, or it would vanish as the turn closes.
    for (Ref<DieKind075> helper : TakeHelpers()) helper->LeaveSaying(nullptr, kHelperDoneSpeech);
  }
  void OnFaceOverridesCleared() override {
    for (Ref<DieKind075> helper : TakeHelpers()) helper->RemoveNow();
  }
  /// Forgets the helpers, and gives those that still have a body.
  List<Ref<DieKind075>> TakeHelpers() {
    return std::exchange(summoned, {}).Where([](Ref<DieKind075> helper) { return helper && helper->actor; });
  }

  std::string StatusText() override {
    return face ? Status(ItemText(item_text::kChosenFace) + ": " + face->title) : "";
  }
  void WriteSave(Ref<SaveRecord> record) override {
    if (face) record->entries.Add(kFaceKey, face->id);
  }
  void ReadSave(Ref<SaveRecord> record) override {
    const Json* id = record->entries.Find(kFaceKey);
    if (!id) return;
    face = DieFaceTable::faces.Find(id->AsText());
    if (!face) face = owner->RandomBaseFaceRow();
  }

  Ref<DieFace> face;
  List<Ref<DieKind075>> summoned;
};

}  // namespace

void AddSummoningGear(GearKindTable& table) {
  table.Add<MirrorDieGear>("MirrorDie");
  table.Add<CompanionCallGear>("CompanionCall");
  table.Add<FaceSummonGear>("FaceSummon");
}

}  // namespace pebblor
