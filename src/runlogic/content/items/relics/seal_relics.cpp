#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/encounter/roll_record.h"

namespace pebblor {
namespace {

/// A throw does not land on a sealed face, unless there is no other.
class SealedFaceAvoidRelic final : public StandardRelic {
  List<int> FilterAllowedFaces(Ref<RollRecord> record, List<int> faces) override {
    const Ref<Die> die = record->die;
    if (!record->lineupThrow || !die->HasSealedFaces()) return faces;
    Fire();
    faces.RemoveIf([&](int number) { return die->sealedFaces.Contains(number); });
    return faces.IsEmpty() ? die->FacesShowing(record->forcedFaceRow ? record->forcedFaceRow : die->forcedFace) : faces;
  }
};

/// A sealed face that comes up is unsealed.
class SealedLandingUnsealRelic final : public ReactingRelic<RollAction> {
  bool Wants(Ref<RollAction> roll) override { return !roll->Cancelled() && roll->sourceDie->IsActiveKind(); }
  void Answer(Ref<RollAction> roll, Ref<GameAction>) override {
    if (roll->sourceDie->IsCurrentFaceSealed()) roll->sourceDie->UnsealCurrentFace();
  }
};

/// A throw that lands on a sealed face drops a common item.
class SealedLandingEffectRelic final : public ThrownRollRelic {
  void Answer(Ref<RollAction> roll, Ref<GameAction> step) override {
    if (!roll->sourceDie->IsCurrentFaceSealed()) return;
    Fire();
    roll->sourceDie->QueueEffects(roll->targetCell, None, 1, step);
  }
};

/// A die with the category flag seals the face that it is thrown on.
class CategoryThrowCommandRelic final : public ReactingRelic<RollGroupAction> {
  bool Wants(Ref<RollGroupAction> group) override { return IsLiveThrow(group) && group->die->HasCategoryFlag(); }
  void Answer(Ref<RollGroupAction> group, Ref<GameAction>) override {
    Fire();
    group->die->QueueDieCommand(group);
  }
};

/// Stops the first seal of every fight.
class FirstSealWardRelic final : public InterceptingRelic<DieRowAction> {
  bool Wants(Ref<DieRowAction> seal) override { return !used && !seal->Cancelled() && seal->targetDie->IsActiveKind(); }
  void Intercept(Ref<DieRowAction> seal) override {
    Fire();
    SetEnabled(false);
    seal->SetCancelled(true);
    used = true;
  }
  void ResetEncounterState() override {
    used = false;
    SetEnabled(true);
  }

  bool used = false;
};

/// No die gets more than two sealed faces.
class SealCapRelic final : public InterceptingRelic<DieRowAction> {
  static constexpr int kMostSeals = 2;

  bool Wants(Ref<DieRowAction> seal) override { return !seal->Cancelled() && seal->targetDie->IsActiveKind(); }
  void Intercept(Ref<DieRowAction> seal) override {
    const int room = kMostSeals - seal->targetDie->sealedFaces.Count();
    if (room > 0 && seal->count == 0 && !seal->allFaces) return;
    Fire();
    SetEnabled(false);
    const int allowed = seal->allFaces ? room : std::min(seal->count, room);
    seal->allFaces = false;
    if (allowed > 0) {
      seal->count = allowed;
    } else {
      seal->SetCancelled(true);
    }
  }
};

}  // namespace

void AddSealRelics(RelicKindTable& table) {
  table.Add<SealedFaceAvoidRelic>("SealedFaceAvoid");
  table.Add<SealedLandingUnsealRelic>("SealedLandingUnseal");
  table.Add<SealedLandingEffectRelic>("SealedLandingEffect");
  table.Add<CategoryThrowCommandRelic>("CategoryThrowCommand");
  table.Add<FirstSealWardRelic>("FirstSealWard");
  table.Add<SealCapRelic>("SealCap");
}

}  // namespace pebblor
