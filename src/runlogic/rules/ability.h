#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class CharacterRollRecord;
class CharacterRollRecordB;
class Die;
class DieFace;
class EffectAction;
class ProjectileAction;
class RollRecord;

/// What one face of a die does. It is no reactor: its die tells it what happens to the face, and it acts by queueing
/// actions. Most faces derive from `StandardAbility`.
class Ability : public Object {
 public:
  /// The die and its kinds set the two fields directly once they made the ability; these are for a kind that wants to
  /// know.
  virtual void SetOwner(Ref<Die> die) { owner = die; }
  virtual void SetFace(Ref<DieFace> row) { face = row; }
  virtual Ref<DieFace> GetFace() { return face; }
  /// Spare questions that a kind may answer; nothing asks them yet. False by default.
  virtual bool ExtraQuery1() { return false; }
  virtual bool ExtraQuery2() { return false; }
  virtual bool ExtraQuery3() { return false; }
  virtual bool ExtraQuery4() { return false; }
  /// A spare notice that a kind may answer. Nothing sends it, on purpose: the faces reach play through the roll, the
  /// move and the other notices below. Nothing by default.
  virtual void OnExtraTrigger(Ref<Object> argument) {}

  /// The die, before it seals the face. True by default.
  virtual bool CanBeSealed() { return true; }
  /// The die, when a roll lands on the face and the face fires. By default it only stores the record in `context`.
  virtual void OnRolled(Ref<RollRecord> record) { context = record; }
  /// The die, when its body shows the rolled value: after `OnRolled`, before the handler that it queued.
  virtual void PreviewRoll(Ref<RollRecord> record) {}
  /// The die, while it shows this face, after it has moved to another cell.
  virtual void OnProjectile(Ref<ProjectileAction> move) {}
  /// A battle character of either kind, when its roll lands on the face.
  virtual void OnCharacterRolled(Ref<CharacterRollRecord> record) {}
  virtual void OnCharacterBRolled(Ref<CharacterRollRecordB> record) {}

  /// The die, as it enters an encounter: a face that keeps a record of the fight starts it afresh.
  virtual void ResetState() {}
  /// The die, after an item that it threw has come to lie on a cell; `effect` carries that item.
  virtual void NoteItem(Ref<EffectAction> effect) {}

  /// These make the die strike its ready pose in the lineup: always, when it would be thrown first, and when it would
  /// be thrown last. The latter two are by default the flags of the face row, so only a die may ask them.
  virtual bool HasOwnTrait() { return false; }
  virtual bool HasTraitA();
  virtual bool HasTraitB();
  virtual bool HasAnyTrait() { return HasOwnTrait() || HasTraitA() || HasTraitB(); }

  /// The die sets these two after it made the ability; a battle character leaves them empty.
  Ref<Die> owner;
  Ref<DieFace> face;
  /// The roll that last fired the face.
  Ref<RollRecord> context;
};

}  // namespace pebblor
