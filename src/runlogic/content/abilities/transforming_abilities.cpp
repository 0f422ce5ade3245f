#include "runlogic/actions/item_actions.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_keys.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Eats an item of a kind to roll again; the face then drops a random item for the rest of the turn. A greedy face
/// turns and rolls again even when its cell has no such item.
template <StatusKind kKind, bool kGreedy>
class EatToReroll final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    owner->QueueMultiTargetKind4(here, kKind, 1, {this, &EatToReroll::OnEaten}, step, {.alwaysReport = kGreedy});
  }

  void OnEaten(Ref<MultiTargetAction> collect, ItemKinds taken) {
    owner->SetFace(DieFaceTable::Get(face_keys::kRandomItem), context->value);
    owner->MarkFaceReplaced();
    owner->QueueRoll(collect);
  }
};

using SpendKind1ThenTransformAbility = EatToReroll<Ember, true>;
using SpendKind3ReplaceRolledFaceAbility = EatToReroll<Moss, false>;

/// A face that turns into another for good, depending on the items that it lands on.
class Transforming : public CellAbility {
 protected:
  void Become(std::string_view key) { owner->SetFacesTo({context->value}, DieFaceTable::Get(key)); }

  void BecomeAndRoll(std::string_view key, Ref<GameAction> step) {
    Become(key);
    owner->QueueRoll(step);
  }

  /// Nothing happens on a cell with fewer items.
  void EatToBecome(int count, std::string_view key, Ref<GameAction> step) {
    const auto onEaten = [this, key](Ref<MultiTargetAction>, ItemKinds taken) {
      if (!taken.IsEmpty()) Become(key);
    };
    owner->QueueMultiTargetKind3(OwnCell(), count, {this, onEaten}, step);
  }
};

/// The ravenous face: a full cell sates it, and two items leave it peckish.
class SpendToTransformAbility final : public Transforming {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->IsFull()) {
      EatToBecome(Cell::kCapacity, face_keys::kSated, step);
    } else {
      EatToBecome(2, face_keys::kPeckish, step);
    }
  }
};

/// The peckish face: three items sate it.
class SpendThreeRewriteFaceAbility final : public Transforming {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { EatToBecome(3, face_keys::kSated, step); }
};

/// The sated face: on a bare cell it scatters items, turns ravenous and rolls again.
class TransformAndScatterAbility final : public Transforming {
  static constexpr int kItems = 6;

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->CountItems(false) > 0) return;
    Become(face_keys::kRavenous);
    ThrowAll(owner, {Timed(Anywhere(kRandomKind, kItems))}, step);
    owner->QueueRoll(step);
  }
};

/// The thick shell: a bare cell cracks it.
class TransformWhenCellEmptyAbility final : public Transforming {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->CountItems(false) == 0) BecomeAndRoll(face_keys::kCrackedShell, step);
  }
};

/// The cracked shell: Moss breaks it, and Ember wears it thin.
class TransformByItemKindAbility final : public Transforming {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->HasItem(Moss)) {
      BecomeAndRoll(face_keys::kBlank, step);
    } else if (here->HasItem(Ember)) {
      BecomeAndRoll(face_keys::kThinShell, step);
    }
  }
};

/// The thin shell: Dew breaks it.
class TransformWhenKind2PresentAbility final : public Transforming {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->HasItem(Dew)) BecomeAndRoll(face_keys::kBlank, step);
  }
};

}  // namespace

void AddTransformingAbilities(AbilityTable& table) {
  table.Add<SpendKind1ThenTransformAbility>("SpendKind1ThenTransform");
  table.Add<SpendKind3ReplaceRolledFaceAbility>("SpendKind3ReplaceRolledFace");
  table.Add<SpendToTransformAbility>("SpendToTransform");
  table.Add<SpendThreeRewriteFaceAbility>("SpendThreeRewriteFace");
  table.Add<TransformAndScatterAbility>("TransformAndScatter");
  table.Add<TransformWhenCellEmptyAbility>("TransformWhenCellEmpty");
  table.Add<TransformByItemKindAbility>("TransformByItemKind");
  table.Add<TransformWhenKind2PresentAbility>("TransformWhenKind2Present");
}

}  // namespace pebblor
