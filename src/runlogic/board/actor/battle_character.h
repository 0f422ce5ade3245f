#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/board/actor/character_model.h"
#include "runlogic/encounter/roll_record.h"

namespace pebblor {

class Ability;
class CharacterAction;
class GameAction;
class RollAction;

/// One roll of a `BattleCharacter`.
class CharacterRollRecord : public ThrowGesture {
 public:
  WeakRef<CharacterAction> sourceAction;
  Ref<DieFace> face;  ///< Set when the throw ends.
};

/// One roll of a `BattleCharacterB`.
class CharacterRollRecordB : public ThrowGesture {
 public:
  Ref<GameAction> source;  ///< The action under which the face's effects go.
  Ref<Die> requester;      ///< The die that the roll concerns.
  Ref<DieFace> face;       ///< Set when the throw ends.
};

/// A figure beside the board that rolls like a die when an action names it, and fires the face that it lands on.
class BattleCharacter : public CharacterModel, public IActionReactor {
 public:
  void SetFaces(const CharacterFaceDisplayData& data);
  void SetFace(Ref<DieFace> row, int index);
  void RefreshFaceDisplay();
  /// -1 when no face has the id.
  int IndexOfFaceId(const std::string& id) const;
  /// Queues a roll: under the parent when `asChild`, else at the end of the queue.
  Ref<CharacterAction> QueueCharacterAction(Ref<GameAction> parent = nullptr, bool asChild = false);
  /// Rolls the character that the action names, and waits until its face has fired.
  virtual FloatCoroutine HandleCharacterAction(Ref<CharacterAction> action);

  void ShowFaces(const CharacterFaceDisplayData& data) override;
  void Roll(Ref<ThrowGesture> record) override;
  void RollInPlace(Ref<ThrowGesture> record) override;
  void OnRollAnimationEnded() override;

  int Priority() override { return kLatePriority; }
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  Ref<CharacterRollRecord> characterRecord;
  List<Ref<Ability>> currentAbilities;
  List<Ref<Ability>> initialAbilities;
  List<Ref<DieFace>> currentFaces;
  List<Ref<DieFace>> initialFaces;
};

/// A battle character that also rolls after each of the player's throws, and can be clicked.
class BattleCharacterC : public BattleCharacter, public IPointerClickHandler {
 public:
  static bool IsQualifyingRoll(Ref<RollAction> roll);

  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
  void OnPointerClick(PointerEvent& event) override;

  bool rollTwice = false;
  Callback<void()> onClicked;
};

/// A simpler character, rolled directly by the scene instead of through the action queue.
class BattleCharacterB : public CharacterModel {
 public:
  void SetAbilityOwner(Ref<Die> die);

  void ShowFaces(const CharacterFaceDisplayData& data) override;
  void Roll(Ref<ThrowGesture> record) override;
  void RollInPlace(Ref<ThrowGesture> record) override;
  void OnRollAnimationEnded() override;

  Ref<CharacterRollRecordB> characterRecord;
  List<Ref<Ability>> abilities;
  List<Ref<DieFace>> faces;
};

}  // namespace pebblor
