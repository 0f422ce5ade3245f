/*
 * Places a message over an object of the world and restricts the tutorial until it is closed.
 * Setup gives it the target, parent and text; Start registers it for input and takes the main
 * camera; each LateUpdate then moves it after the target. Close lifts the restriction and removes
 * the listener before it destroys the object.
 */
#include "runlogic/ui/framework/widgets/world_anchored_label.h"

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"

namespace pebblor {

void WorldAnchoredLabel::Setup(Ref<Transform> newTarget, Ref<RectTransform> newParent, Vec3 newOffset,
                               std::string message) {
  GetTransform()->SetParent(newParent);
  GetTransform()->SetLocalScale(kOne);
  target = newTarget;
  parent = newParent;
  offset = Vec2(newOffset);
  text->SetText(std::move(message));
  RebuildLayout();
}

void WorldAnchoredLabel::Start() {
  InputManager::Instance()->AddListener(this);
  camera = Camera::Main();
  GameManager::Instance()->tutorialRestricted = true;
}

void WorldAnchoredLabel::FollowTarget() {
  if (!target || !camera || !parent) return;
  // The viewport runs from 0 to 1 with its middle at 0.5: a target at x 0.75 under a parent 800
  // wide gives 0.25 * 800 = 200, to which the offset is added.
  const Vec2 fromCentre = Vec2(camera->WorldToViewportPoint(target->Position())) - Vec2(0.5f);
  GetRectTransform()->SetAnchoredPosition(fromCentre * parent->Size() + offset);
}

bool WorldAnchoredLabel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (pressed && id == InputActionId::Continue) Close();
  return true;
}

void WorldAnchoredLabel::Close() {
  GameManager::Instance()->tutorialRestricted = false;
  InputManager::Instance()->RemoveListener(this);
  Destroy(GetGameObject());
}

}  // namespace pebblor
