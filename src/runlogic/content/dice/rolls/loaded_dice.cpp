/*
 * Steers which face a die lands on, either by forcing a face while the die still waits or by
 * narrowing the list that GetAllowedFaces returns. That method is not handed the roll, so the
 * kinds that depend on the landing cell or on the place of the throw note it beforehand, in the
 * pre-reaction to the roll. The rolls and the queue then do the rest, and later effects go through
 * queued steps that look at the board again when they run. DieKind097 is declared in the header,
 * so its two flash cues can be queued from other code.
 */
#include "runlogic/content/dice/rolls/loaded_dice.h"

#include "engine/animation/animator.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"

namespace pebblor {
namespace {

constexpr float kFlashPause = 1;

void PlayFlashSound() {
  constexpr float kVolume = 0.8f;
  constexpr float kDelay = 0.1f;
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(sounds::kSwap);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, kVolume, 1, SoundPriority::Normal, kDelay);
}

/// When thrown, has three dice in the lineup (at level 1, one) show the face that they will land on.
class DieKind066 final : public ReactingDie<DieCategory3> {
  static constexpr int kForetoldDice = 3;

  // AfterRoll reads the lineup through lastRoll, so a throw without one gets no reaction.
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && lastRoll; }

  // Overrides AfterRoll itself, not AnswerRoll, so the dice are picked before the rolled face has
  // acted. Each callback is paired with that die's own ResetFaceOverrides.
  void AfterRoll(Ref<RollAction> roll) override {
    for (Ref<DieActor> waiting : GameUtils::PickDistinct(lastRoll->ReadyDice(), level == 1 ? 1 : kForetoldDice)) {
      waiting->die->QueueTargetCallback(roll, &ForceShownFace, {waiting->die, &Die::ResetFaceOverrides});
    }
  }
};

/// Gives each cell one of its faces for the fight, and always lands on that face there.
class DieKind108 final : public ReactingDie<DieCategory5> {
  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    ShuffleCellFaces();
  }

  // Puts every face number in the pool once and fills up to the number of cells with distinct
  // picks from 1 to 3, then draws without putting back. Each cell index gets one entry, and a low
  // face can occur on two cells. The three candidates cover at most three cells beyond the number
  // of faces.
  void ShuffleCellFaces() {
    List<int> pool = AllFaceNumbers();
    pool.AddRange(GameUtils::PickDistinct(List<int>{1, 2, 3}, Board::kCellCount - kFaceCount));
    cellFaces.Clear();
    while (!pool.IsEmpty()) cellFaces.Add(pool.RemoveAt(Random::Range(0, pool.Count())));
  }

  // Takes any roll of this die, not just throws, because a re-roll must also know its cell.
  bool CanPreReactToRoll(Ref<RollAction> roll) override { return roll->sourceDie == this; }

  void BeforeRoll(Ref<RollAction> roll) override {
    // A roll without a target cell counts for the cell where the die stands. With neither, the
    // previous index stays.
    if (const Ref<Cell> landing = roll->targetCell ? roll->targetCell : cell) landingIndex = landing->index;
  }

  List<int> GetAllowedFaces(Ref<RollRecord>) override {
    // Covers a roll that comes before ClearFaceOverrides has dealt the faces; indexing the empty
    // list would be invalid.
    if (cellFaces.IsEmpty()) ShuffleCellFaces();
    return {cellFaces[landingIndex]};
  }

  int landingIndex = 0;
  List<int> cellFaces;  ///< Face numbers, by cell index.
};

/// Has a trick for each round in which it may be thrown: it lands on Ember, lands on Dew, rolls twice, swaps places
/// with the facing die, or comes back to the lineup.
class DieKind118 final : public ReactingDie<> {
  // The values are compared with the round number, so their order matters: Ember is round 1, Dew
  // 2, the extra roll 3, the swap 4 and the return 5.
  enum Round { kEmberRound = 1, kDewRound, kTwiceRound, kSwapRound, kReturnRound };
  static constexpr float kSwapSeconds = 0.3f;

  void OnRoundChanged(int round) override {
    // A die that already stands on a cell keeps its face when the round changes.
    if (!cell) ForceFaceOfRound(round);
  }

  void ApplyRoundFace() override { ForceFaceOfRound(EncounterController::Instance()->round); }

  // Does nothing from round 3 on; a face forced earlier is not cleared here.
  void ForceFaceOfRound(int round) {
    if (round == kEmberRound) SetForcedFace(PlainFaceOf(StatusKind::Ember));
    if (round == kDewRound) SetForcedFace(PlainFaceOf(StatusKind::Dew));
  }

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    if (group->round == kTwiceRound) ++group->extraRolls;
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AfterRoll(Ref<RollAction> roll) override {
    // The swap waits in the queue under the roll, and SwapWithFacingDie checks the cells when its
    // turn comes.
    if (roll->round == kSwapRound) QueueStep(roll, [this](Ref<GameAction> step) { SwapWithFacingDie(step); });
    if (roll->round == kReturnRound) QueueDieValue(roll);
  }

  void SwapWithFacingDie(Ref<GameAction> step) {
    if (!cell || cell->facingCell->IsEmpty()) return;
    const Ref<GroupSignalAction> swap = New<GroupSignalAction>();
    // Both projectiles are created before the action is queued, while each die is still on its old
    // cell, and travel in one group action so that the two dice trade places together.
    swap->projectiles = {actor->CreateProjectile(cell->facingCell, kSwapSeconds),
                         cell->facingCell->occupant->CreateProjectile(cell, kSwapSeconds)};
    step->EnqueueChild(swap);
  }

  Cells GetAimCells(Ref<Cell> target) override { return SwapCellIf(target, true); }
  Cells GetAimCellsAlt(Ref<Cell> target) override { return SwapCellIf(target, false); }

  // Gives the facing cell to just one of the two aim queries: to GetAimCells if that cell is
  // empty, to GetAimCellsAlt if it is occupied. Outside the swap round both stay empty.
  static Cells SwapCellIf(Ref<Cell> target, bool empty) {
    if (!target || EncounterController::Instance()->round != kSwapRound) return {};
    return target->facingCell->IsEmpty() == empty ? Cells{target->facingCell} : Cells();
  }
};

/// Each plain Ember that it rolls makes one of its first four faces likelier, for good.
class DieKind141 final : public Die {
  static constexpr int kFavouredFaces = 4;

  List<int> GetAllowedFaces(Ref<RollRecord>) override { return allowedFaces; }

  void AfterRolledFace(Ref<RollRecord> record) override {
    // The upper bound is exclusive, so this adds 1 to 4. Duplicates act as weights: after one
    // Ember that adds 2, the list is 1, 2, 3, 4, 5, 6, 2, and face 2 holds two of seven entries.
    // Nothing in this class shortens the list again.
    if (IsFace(record->faceRow, DieFace::kSpecialKeyA)) allowedFaces.Add(Random::Range(1, kFavouredFaces + 1));
  }

  List<int> allowedFaces = AllFaceNumbers();
};

/// Thrown first, lands on one of its first three faces; thrown last, on one of the other three.
class DieKind157 final : public ReactingDie<> {
  static constexpr std::string_view kFirstThrowSpeech = "Speech_Sunrise";
  static constexpr std::string_view kLastThrowSpeech = "Speech_Sunset";

  // The test also stores its answer for GetAllowedFaces. It rewrites both flags for every roll it
  // is asked about, so a roll by another die, or a re-roll in place, sets them back to false.
  bool CanPreReactToRoll(Ref<RollAction> roll) override {
    lowHalf = IsOwnThrow(roll) && roll->isFirstThrow;
    highHalf = IsOwnThrow(roll) && roll->isLastThrow;
    return lowHalf || highHalf;
  }

  List<int> GetAllowedFaces(Ref<RollRecord> record) override {
    if (!lowHalf && !highHalf) return Die::GetAllowedFaces(record);
    const std::string line = SpeechOf(lowHalf ? kFirstThrowSpeech : kLastThrowSpeech);
    if (!line.empty()) SayText2(line);
    // A throw that is both first and last counts as first. Each number appears twice, which keeps
    // six entries with equal shares.
    return lowHalf ? List<int>{1, 1, 2, 2, 3, 3} : List<int>{4, 4, 5, 5, 6, 6};
  }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    lowHalf = highHalf = false;
  }

  void OnTurnStarted() override { lowHalf = highHalf = false; }

  void OnFaceShown(Ref<Animator> animator, Ref<RollRecord> record) override {
    if (record) animator->SetTrigger(body_animator::kFlourishTrigger);
  }

  bool lowHalf = false;
  bool highHalf = false;
};

}  // namespace

void DieKind097::OnActorSpawned() {
  flashEffect = SpawnParticles(die_effects::kWhirl, CachedTransform());
  flankEffect = SpawnParticles(die_effects::kGust, CachedTransform());
}

// Turns up a new face only while the die is off the board; once placed, it keeps the one it has.
void DieKind097::OnRoundChanged(int round) {
  Die::OnRoundChanged(round);
  if (!cell) TurnUpFaceOfRound(round);
}

void DieKind097::ApplyRoundFace() { TurnUpFaceOfRound(EncounterController::Instance()->round); }

// At level 2, round 3 gives the swap face and round 4 plain Ember; at level 1, round 3 gives plain
// Dew and round 4 the rotating face.
Ref<DieFace> DieKind097::FaceOfRound(int round) const {
  if (round % 2 != 0) return level == 2 ? DieFaceTable::Get(die_faces::kSwapWithFacing) : PlainFaceOf(StatusKind::Dew);
  return level == 1 ? DieFaceTable::Get(die_faces::kRotateNeighbours) : PlainFaceOf(StatusKind::Ember);
}

void DieKind097::TurnUpFaceOfRound(int round) {
  const Ref<DieFace> face = FaceOfRound(round);
  // Queued without a parent, since a round change is not part of any roll. The die needs a body to
  // show the face.
  if (actor && face) QueueTargetCallback(nullptr, &ForceShownFace, {}, face);
}

// Goes by the face that is forced now, not by the round, so the aimed cells match what the die
// shows. The plain faces add no cells.
Cells DieKind097::GetAimCells(Ref<Cell> target) {
  if (target && IsFace(forcedFace, die_faces::kRotateNeighbours)) return target->groupCells;
  if (target && IsFace(forcedFace, die_faces::kSwapWithFacing)) return {target, target->facingCell};
  return {};
}

void DieKind097::QueueBodyFlash(Ref<GameAction> parent) {
  const auto flash = [this] {
    ReplayAt(flashEffect, actor->defaultAnchor);
    PlayFlashSound();
  };
  QueueCue(this, {this, flash}, parent, kFlashPause);
}

void DieKind097::QueueFlankFlash(Ref<GameAction> parent) {
  const auto flash = [this] {
    // The cue runs later, when the die may have left its cell, and the side to flash is worked out
    // from that cell.
    if (!cell) return;
    // The cast relies on the side values lining up with those of AnchorType.
    ReplayAt(flankEffect, actor->GetAnchor(static_cast<AnchorType>(FacingSideOf(cell))));
    PlayFlashSound();
  };
  QueueCue(this, {this, flash}, parent, kFlashPause);
}

void AddLoadedDice(DieTable& table) {
  table.Add<DieKind066>("DieKind066");
  table.Add<DieKind097>("DieKind097");
  table.Add<DieKind108>("DieKind108");
  table.Add<DieKind118>("DieKind118");
  table.Add<DieKind141>("DieKind141");
  table.Add<DieKind157>("DieKind157");
}

}  // namespace pebblor
