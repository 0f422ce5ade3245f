#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/charging_die.h"
#include "runlogic/content/dice/foes/cornered_dice.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/die_attachment.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Eats every Ember of its area. Where there is none it summons a `DieKind012`, unless three are on the board.
class SummonOrCollectKind1Ability final : public CellAbility {
  static constexpr int kMostMinions = 3;

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const bool nearEmber = here->linkedCells.Any([](Ref<Cell> cell) { return cell->HasItem(Ember); });
    if (const auto summoner = owner.As<DieKind022>()) summoner->QueueSealFeedback(step);
    const std::string minion(DieKind012::kName);
    if (nearEmber) {
      owner->QueueMultiTargetKind5(nullptr, Ember, {}, step, {.alwaysReport = true, .targets = here->linkedCells});
    } else if (EncounterController::Instance()->CountBoardDiceOfKinds({minion}) < kMostMinions) {
      EncounterBoard()->SpawnDice(minion, 1, context->board->cells, step);
    }
  }
};

/// Has the battle scene throw a `DieKind019` next to it.
class SummonKindDieAbility final : public CellAbility {
  static constexpr std::string_view kHelper = "DieKind019";

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    BattleSceneController::Instance()->SpawnDie(kHelper, nullptr, here->linkedCells);
  }
};

/// Adds two to the scene's count.
class AddTrackedTwoAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override { SceneControllerA::AddToTrackedVariable(2); }
};

/// A battle character's face that scores for the step of the checklist that belongs to its number.
template <int kPoints>
class Tally final : public Ability {
  void OnCharacterRolled(Ref<CharacterRollRecord> record) override {
    BattleSceneController::Instance()->AddPointsForFace(kPoints, record->value);
  }
};

using CharacterTallyOneAbility = Tally<1>;
using CharacterTallyTwoAbility = Tally<2>;

/// A battle character's face that seals the die that the roll concerns.
class SealRequester : public Ability {
 protected:
  void OnCharacterBRolled(Ref<CharacterRollRecordB> record) override {
    if (record->requester && record->source) record->requester->QueueRowAction(record->source);
  }
};

using CharacterRowActionAbility1 = SealRequester;
using CharacterRowActionAbility2 = SealRequester;
using CharacterRowActionAbility3 = SealRequester;

/// The same, after giving that die the attachment of the face's own key.
class MarkAndSealRequester final : public SealRequester {
  void OnCharacterBRolled(Ref<CharacterRollRecordB> record) override {
    if (!record->requester) return;
    DieAttachmentFactory::Attach(record->face->abilityKey, record->requester);
    SealRequester::OnCharacterBRolled(record);
  }
};

using CharacterRowActionMarkedAbility1 = MarkAndSealRequester;
using CharacterRowActionMarkedAbility2 = MarkAndSealRequester;

/// A battle character's face that strikes the die to which the character belongs.
class CharacterCommandOwnerAbility final : public Ability {
  void OnCharacterBRolled(Ref<CharacterRollRecordB> record) override {
    if (record->requester && owner) owner->QueueDieCommand(record->source);
  }
};

/// A battle character's face that has that die drop a Dew on its facing cell.
class CharacterFacingItemAbility final : public Ability {
  void OnCharacterBRolled(Ref<CharacterRollRecordB> record) override {
    if (owner) ThrowAll(owner, {Across(Dew)}, record->source);
  }
};

}  // namespace

void AddSceneAbilities(AbilityTable& table) {
  table.Add<SummonOrCollectKind1Ability>("SummonOrCollectKind1");
  table.Add<SummonKindDieAbility>("SummonKindDie");
  table.Add<AddTrackedTwoAbility>("AddTrackedTwo");
  AddVariants<CharacterTallyOneAbility>(table, "CharacterTallyOne", 3);
  table.Add<CharacterTallyTwoAbility>("CharacterTallyTwo");
  table.Add<CharacterRowActionAbility1>("CharacterRowAction1");
  table.Add<CharacterRowActionAbility3>("CharacterRowAction3");
  table.Add<CharacterRowActionMarkedAbility1>(FaceSnapshotAttachment::kKey);
  table.Add<CharacterRowActionMarkedAbility2>(EffectBlockAttachment::kKey);
  table.Add<CharacterCommandOwnerAbility>("CharacterCommandOwner");
  table.Add<CharacterFacingItemAbility>("CharacterFacingItem");
}

}  // namespace pebblor
