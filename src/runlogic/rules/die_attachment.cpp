#include "runlogic/rules/die_attachment.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {

void FaceSnapshotAttachment::Start() {
  if (!owner || !owner->GetCurrentFace()) return;
  faceNumber = owner->GetFaceNumber();
  LoadFaceRow();
}

void FaceSnapshotAttachment::LoadFaceRow() {
  faceRow = DieFaceTable::Get(kFaceKey);
  if (!faceRow) throw Error(fmt::format("The face table has no row \"{}\"", kFaceKey));
}

bool EffectBlockAttachment::Accepts(Ref<GameAction> action) {
  const Ref<EffectAction> effect = action.As<EffectAction>();
  return effect && Targets(effect);
}

FloatCoroutine EffectBlockAttachment::React(Ref<GameAction> action) {
  if (action.Is<EffectAction>()) action->SetCancelled(true);
  co_return;
}

bool EffectBlockAttachment::Targets(Ref<EffectAction> effect) const {
  return owner && owner->cell && effect->targetCell == owner->cell && effect->kind == StatusKind::Dew;
}

Ref<DieAttachment> DieAttachmentFactory::Create(std::string_view name) {
  const Ref<GameObject> host = GameObject::Create(std::string(name));
  if (name == FaceSnapshotAttachment::kKey) return host->AddComponent<FaceSnapshotAttachment>();
  if (name == EffectBlockAttachment::kKey) return host->AddComponent<EffectBlockAttachment>();
  return New<DieAttachment>();
}

}  // namespace pebblor
