#pragma once

#include "runlogic/content/dice/moves/hopping_dice.h"

namespace pebblor {

/// A foe that rolls and hops at every throw, and ducks out of sight when all its faces have turned into its resting
/// face. The next die of its kind starts with the faces that it had, until the scene changes.
class RememberingDie : public RestlessDie<DieCategory1> {
 public:
  /// What all dice of one kind share.
  struct Memory {
    List<Ref<DieFace>> savedFaces;
    Ref<Cell> savedCell;
    int savedValue = 0;
  };

  void Init() override;
  void DespawnActor() override;
  void AfterDieToDie() override { TakeSnapshot(); }
  void OnFacesRefreshed() override;
  bool LeavesCellOnReturn() override { return false; }
  bool IsAvailable() override { return false; }

 protected:
  RememberingDie(Memory& memory, std::string_view restingFace) : memory(memory), restingFace(restingFace) {}

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void TakeSnapshot();
  void Duck(Ref<GameAction> step);

  Memory& memory;
  std::string_view restingFace;
};

/// The first of the twins.
class DieKind076 final : public RememberingDie {
 public:
  DieKind076();
  static void ResetStatics();
};

/// The second, with a resting face and a memory of its own.
class DieKind084 final : public RememberingDie {
 public:
  DieKind084();
  static void ResetStatics();
};

}  // namespace pebblor
