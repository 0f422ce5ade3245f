#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_keys.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/items/storing_dice.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Turns every face of one row into another until the fight ends.
void Promote(Ref<Die> die, Ref<DieFace> from, Ref<DieFace> to) {
  die->ReplaceFaces(from, to);
  die->MarkFacesReplaced();
}

/// Throws its items, and then all the faces like it turn into the next stage.
template <const std::string_view& kStage, const std::string_view& kNextStage, Toss... kTosses>
class Staged : public StandardAbility {
 public:
  Staged() : StandardAbility(kAfterPause) {}

 protected:
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {kTosses...}, step);
    Promote(owner, DieFaceTable::Get(kStage), DieFaceTable::Get(kNextStage));
  }
};

using CycleStepKind3Ability = Staged<face_keys::kMossSeason, face_keys::kDewSeason, Here(Moss)>;
using CycleStepKind2Ability = Staged<face_keys::kDewSeason, face_keys::kEmberSeason, Here(Dew)>;
using CycleStepKind1Ability = Staged<face_keys::kEmberSeason, face_keys::kMossSeason, Here(Ember)>;
using FirstThrowKind3PromoteAbility = When<IsFirstRoll, Staged<face_keys::kSeedling, face_keys::kSapling, Here(Moss)>>;
using Kinds31PromoteAbility = Staged<face_keys::kSapling, face_keys::kHarvest, Here(Moss), Here(Ember)>;

/// Drops an item, and has the die's next roll land on the next face of the beat.
template <StatusKind kKind, const std::string_view& kNextBeat>
class Beat final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(kKind)}, step);
    owner->SetForcedFace(DieFaceTable::Get(kNextBeat));
  }
};

using ForcedCycleKind2Ability = Beat<Dew, face_keys::kMossBeat>;
using ForcedCycleKind3Ability = Beat<Moss, face_keys::kEmberBeat>;
using ForcedCycleKind1Ability = Beat<Ember, face_keys::kDewBeat>;

/// Drops an item and goes back to the lineup; the face is then a plain one for the rest of the turn.
template <StatusKind kKind, StatusKind kPlainKind>
class ReturnAsPlain final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(kKind)}, step);
    if (const auto twirler = owner.As<DieKind098>()) twirler->QueueSelfAnimation(step);
    owner->QueueDieValue(step, {this, &ReturnAsPlain::TurnPlain});
  }

  void TurnPlain() {
    owner->SetFace(PlainFaceOf(kPlainKind), context->value);
    owner->MarkFaceReplaced();
  }
};

using ReplaceRolledFaceKind1Ability = ReturnAsPlain<Ember, Dew>;
using ReplaceRolledFaceKind2To1Ability = ReturnAsPlain<Dew, Ember>;
using ReplaceRolledFaceKind2To3Ability = ReturnAsPlain<Dew, Moss>;

/// Drops an Ember; the face is then a bud until the fight ends.
class FixRolledFaceAbility final : public StandardAbility {
 public:
  FixRolledFaceAbility() : StandardAbility(kAfterPause) {}

 private:
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Ember)}, step);
    const Ref<DieFace> bud = DieFaceTable::faces.At(face_ids::kBud);
    owner->MarkFacesReplaced();
    owner->SetFace(bud, context->value);
  }
};

/// Drops the items of the die's level; the face is then burnt out until the fight ends.
class LevelledThrowThenReplaceFaceAbility final : public StandardAbility {
 public:
  LevelledThrowThenReplaceFaceAbility() : StandardAbility(kAfterPause) {}

 private:
  void Act(Ref<GameAction> step) override {
    const List<ItemKinds> kindsByLevel = {{Ember, Moss}, CommonKinds(), {Ember}};
    if (owner->level < 0 || owner->level >= kindsByLevel.Count()) return;
    ThrowKinds(OwnCell(), kindsByLevel[owner->level], step);
    owner->MarkFacesReplaced();
    owner->SetFace(DieFaceTable::Get(face_keys::kBurntOut[owner->level]), context->value);
  }
};

/// Turns into the plain face of a random kind, and adds that kind to the cell unless it is there.
class RandomItemAndFaceAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const StatusKind kind = RandomCommonKind();
    if (!landing->HasItem(kind)) LayItems(landing, {kind});
    owner->SetFace(PlainFaceOf(kind), context->value);
  }
};

/// A face that is unpacked when its die moves: it throws these items and turns into the row of that id.
template <class Base, const std::string_view& kNextId, Toss... kTosses>
class UnpackedByMove final : public Base {
  void OnProjectile(Ref<ProjectileAction> move) override {
    ThrowAll(this->owner, {kTosses...}, move);
    this->owner->actor->QueueAbilityEffect(this, {this, &UnpackedByMove::ChangeFace}, move);
  }

  void ChangeFace(Ref<GameAction> step) {
    this->owner->SetFace(DieFaceTable::faces.At(kNextId), this->owner->GetFaceNumber());
  }
};

using ThrowKind2VolleyFaceChangeAbility =
    UnpackedByMove<Throws<Here(Dew)>, face_ids::kLightPack, Here(Ember), Here(Dew), Here(Moss)>;
using ThrowRandomKindVolleyFaceChangeAbility =
    UnpackedByMove<Throws<Here(kRandomKind)>, face_ids::kLastCrumb, Here(Dew)>;
using VolleyFaceChangeAbility = UnpackedByMove<Ability, face_ids::kEmptyPack, Here(kRandomKind)>;

/// Has each neighbouring die land on its present face again, and drops a Moss.
class ForceAdjacentCurrentFacesAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Die> die : Board::DiceOn(here->groupCells)) die->SetForcedFace(die->GetCurrentFace());
    ThrowItems(here, Moss, 1, step);
  }
};

/// Keeps each neighbouring die's next roll off its present face, and drops a Dew.
class BlockAdjacentCurrentFacesAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Die> die : Board::DiceOn(here->groupCells)) die->SetBlockedFace(die->GetCurrentFace());
    ThrowItems(here, Dew, 1, step);
  }
};

/// Takes the facing cell's items and drops a Moss. On a `DieKind123` the faces like it then throw what it took; at
/// level 2 that die only copies the items.
class CollectFacingFaceSwapAbility final : public CellAbility {
 public:
  CollectFacingFaceSwapAbility() : CellAbility(kAfterPause) {}

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const auto snatcher = owner.As<DieKind123>();
    const bool copies = snatcher && owner->level == 2;
    if (copies) Learn(step, here->facingCell->GetItemKinds(false));
    if (snatcher) snatcher->PlayStrike(step);
    if (!copies) {
      owner->QueueMultiTarget(here->facingCell, {this, &CollectFacingFaceSwapAbility::Learn}, step,
                              {.alwaysReport = true});
    }
    ThrowItems(here, Moss, 1, step);
  }

  void Learn(Ref<GameAction> action, ItemKinds kinds) {
    const auto snatcher = owner.As<DieKind123>();
    if (!snatcher) return;
    snatcher->SetFaceKinds(kinds);
    Promote(owner, face, DieFaceTable::Get(die_faces::kThrowSnatched));
  }
};

/// Clears its cell and leaves an Ember. The faces like it turn into those with which a `DieKind123` gives it all back.
class ClearItemsSwapFacesAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const ItemKinds cleared = landing->GetItemKinds(false);
    landing->DestroyItemViews();
    if (const auto snatcher = owner.As<DieKind123>()) snatcher->SetPendingKinds(cleared);
    Promote(owner, DieFaceTable::faces.At(face_ids::kSweep), DieFaceTable::faces.At(face_ids::kGiveBack));
    LayItems(landing, {Ember});
  }
};

}  // namespace

void AddFaceChangingAbilities(AbilityTable& table) {
  table.Add<CycleStepKind3Ability>("CycleStepKind3");
  table.Add<CycleStepKind2Ability>("CycleStepKind2");
  table.Add<CycleStepKind1Ability>("CycleStepKind1");
  table.Add<FirstThrowKind3PromoteAbility>("FirstThrowKind3Promote");
  table.Add<Kinds31PromoteAbility>("Kinds31Promote");
  table.Add<ForcedCycleKind2Ability>("ForcedCycleKind2");
  table.Add<ForcedCycleKind3Ability>("ForcedCycleKind3");
  table.Add<ForcedCycleKind1Ability>("ForcedCycleKind1");
  table.Add<ReplaceRolledFaceKind1Ability>("ReplaceRolledFaceKind1");
  table.Add<ReplaceRolledFaceKind2To1Ability>("ReplaceRolledFaceKind2To1");
  table.Add<ReplaceRolledFaceKind2To3Ability>("ReplaceRolledFaceKind2To3");
  table.Add<FixRolledFaceAbility>("FixRolledFace");
  AddVariants<LevelledThrowThenReplaceFaceAbility>(table, "LevelledThrowThenReplaceFace", 3);
  table.Add<RandomItemAndFaceAbility>("RandomItemAndFace");
  table.Add<ThrowKind2VolleyFaceChangeAbility>("ThrowKind2VolleyFaceChange");
  table.Add<ThrowRandomKindVolleyFaceChangeAbility>("ThrowRandomKindVolleyFaceChange");
  table.Add<VolleyFaceChangeAbility>("VolleyFaceChange");
  table.Add<ForceAdjacentCurrentFacesAbility>("ForceAdjacentCurrentFaces");
  table.Add<BlockAdjacentCurrentFacesAbility>("BlockAdjacentCurrentFaces");
  AddVariants<CollectFacingFaceSwapAbility>(table, "CollectFacingFaceSwap", 2);
  table.Add<ClearItemsSwapFacesAbility>("ClearItemsSwapFaces");
}

}  // namespace pebblor
