/*
 * Creates behaviours that hang below a die and answer the action queue on its behalf. Attach
 * reuses or creates one, sets its owner and registers it, and OnDestroy takes it off the queue
 * again. The queue offers an action to the accept filter, and the blocking kind cancels what
 * passes it.
 */
#include "runlogic/rules/die_attachment.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {

void DieAttachment::OnDestroy() {
  // During shutdown the queue may be gone before the attachment, and then there is nothing left to
  // unregister from.
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnregisterReactor(this);
}

void FaceSnapshotAttachment::Start() {
  // Without an owner or a current face, the face number stays 0 and no row is loaded.
  if (!owner || !owner->GetCurrentFace()) return;
  faceNumber = owner->GetFaceNumber();
  LoadFaceRow();
}

void FaceSnapshotAttachment::LoadFaceRow() { faceRow = DieFaceTable::Get(kFaceKey); }

bool EffectBlockAttachment::AcceptsPre(Ref<GameAction> action) {
  const Ref<EffectAction> effect = action.As<EffectAction>();
  return effect && Targets(effect);
}

FloatCoroutine EffectBlockAttachment::PreReact(Ref<GameAction> action) {
  // AcceptsPre has already matched the cell and the kind, so only the type is tested again here.
  if (action.Is<EffectAction>()) action->SetCancelled(true);
  co_return;
}

bool EffectBlockAttachment::Targets(Ref<EffectAction> effect) const {
  // A die that stands on no cell blocks nothing. Without that test, an effect with an empty target
  // cell would match it.
  return owner && owner->cell && effect->targetCell == owner->cell && effect->kind == StatusKind::Dew;
}

Ref<DieAttachment> DieAttachmentFactory::Create(std::string_view name) {
  const Ref<GameObject> host = GameObject::Create(std::string(name));
  if (name == FaceSnapshotAttachment::kKey) return host->AddComponent<FaceSnapshotAttachment>();
  if (name == EffectBlockAttachment::kKey) return host->AddComponent<EffectBlockAttachment>();
  return New<DieAttachment>();
}

Ref<DieAttachment> DieAttachmentFactory::Attach(std::string_view name, Ref<Die> die) {
  const auto held = die->GetComponentsInChildren<DieAttachment>(true);
  // The match is by the name of the host object, which Create sets to the requested name, so the
  // two must stay the same.
  if (const auto same = held.Find([&](Ref<DieAttachment> one) { return one->GetGameObject()->name == name; })) {
    return same;
  }
  const Ref<DieAttachment> made = Create(name);
  // An attachment without a host tests false and goes back as it is, with no owner and no place in
  // the queue.
  if (!made) return made;
  made->owner = die;
  made->GetTransform()->SetParent(die->GetTransform(), false);
  // Registered last, when the owner is set, because the accept filter turns everything away
  // without one.
  ActionQueue::Instance()->RegisterReactor(made);
  return made;
}

}  // namespace pebblor
