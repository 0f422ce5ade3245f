#include "engine/ui/event_system.h"

#include <array>

#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {
namespace {

constexpr float kDragThresholdPixels = 10;

/// A button that is held, and who is to hear of what it does next.
struct Press {
  Vec2 position{0, 0};
  Ref<GameObject> pressed;
  Ref<GameObject> clickable;
  Ref<GameObject> draggable;
  bool dragging = false;
};

struct PointerState {
  /// Until the mouse has done something, its position means nothing.
  bool seen = false;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Ref<GameObject> hovered;
  /// The components of the hovered object and its ancestors that have heard the pointer come in, innermost first.
  List<Ref<Component>> entered;
  std::array<Press, static_cast<int>(MouseButton::Count)> presses;
};

Resettable<PointerState> pointer;

Ref<GameObject> ParentOf(Ref<GameObject> object) {
  const Ref<Transform> parent = object->GetTransform()->Parent();
  return parent ? parent->GetGameObject() : nullptr;
}

template <class Handler>
bool Listens(const Ref<Component>& component) {
  return component && component->IsActiveAndEnabled() && component.Is<Handler>();
}

template <class Handler>
Ref<GameObject> NearestListener(Ref<GameObject> object) {
  while (object && !object->Components().Any(Listens<Handler>)) object = ParentOf(object);
  return object;
}

template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
  if (!object) return;
  for (const Ref<Component>& component : object->Components().Where(Listens<Handler>)) {
    if (component) Guarded(object->name, [&] { (*component.As<Handler>().*method)(event); });
  }
}

PointerEvent NewEvent(MouseButton button = MouseButton::Left) {
  const Press& press = pointer->presses[static_cast<int>(button)];
  return {.button = static_cast<PointerButton>(button),
          .position = pointer->position,
          .pressPosition = press.position,
          .delta = pointer->delta,
          .scroll = Input::ScrollDelta(),
          .target = pointer->hovered,
          .dragging = press.dragging};
}

/// The components under the pointer that hear it come and go, innermost first.
List<Ref<Component>> HoverListeners(Ref<GameObject> target) {
  List<Ref<Component>> listeners;
  for (Ref<GameObject> object = target; object; object = ParentOf(object)) {
    for (const Ref<Component>& component : object->Components()) {
      if (Listens<IPointerEnterHandler>(component) || Listens<IPointerExitHandler>(component)) listeners.Add(component);
    }
  }
  return listeners;
}

// A listener leaves the pointer when the pointer moves off it, when something comes between them, and when it is
// hidden or switched off under the pointer; it hears its exit in each case, so that nothing it opened stays open.
void Hover(Ref<GameObject> target) {
  pointer->hovered = target;
  const List<Ref<Component>> now = HoverListeners(target);
  const List<Ref<Component>> before = std::exchange(pointer->entered, now);

  PointerEvent event = NewEvent();
  for (const Ref<Component>& component : before) {
    if (!component || now.Contains(component) || !component.Is<IPointerExitHandler>()) continue;
    Guarded(component->GetGameObject()->name, [&] { component.As<IPointerExitHandler>()->OnPointerExit(event); });
  }
  for (const Ref<Component>& component : now) {
    if (before.Contains(component) || !component.Is<IPointerEnterHandler>()) continue;
    Guarded(component->GetGameObject()->name, [&] { component.As<IPointerEnterHandler>()->OnPointerEnter(event); });
  }
}

void BeginPress(MouseButton button, Press& press) {
  press = {.position = pointer->position,
           .pressed = NearestListener<IPointerDownHandler>(pointer->hovered),
           .clickable = NearestListener<IPointerClickHandler>(pointer->hovered),
           .draggable = NearestListener<IDragHandler>(pointer->hovered)};
  if (!press.pressed) press.pressed = NearestListener<IPointerUpHandler>(pointer->hovered);
  PointerEvent event = NewEvent(button);
  Send(press.pressed, &IPointerDownHandler::OnPointerDown, event);
}

void Drag(MouseButton button, Press& press) {
  if (!press.draggable || pointer->delta == Vec2(0)) return;
  PointerEvent event = NewEvent(button);
  if (!press.dragging) {
    if (Distance(press.position, pointer->position) < kDragThresholdPixels) return;
    press.dragging = event.dragging = true;
    // Dragging a list by one of its buttons lets go of the button.
    if (press.pressed != press.draggable)
      Send(std::exchange(press.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
    if (press.clickable != press.draggable) press.clickable = nullptr;
    Send(press.draggable, &IDragHandler::OnBeginDrag, event);
  }
  Send(press.draggable, &IDragHandler::OnDrag, event);
}

void EndPress(MouseButton button, Press& press) {
  PointerEvent event = NewEvent(button);
  const Press ended = std::exchange(press, {});
  Send(ended.pressed, &IPointerUpHandler::OnPointerUp, event);
  if (ended.clickable == NearestListener<IPointerClickHandler>(pointer->hovered)) {
    Send(ended.clickable, &IPointerClickHandler::OnPointerClick, event);
  }
  if (ended.dragging) Send(ended.draggable, &IDragHandler::OnEndDrag, event);
}

void FollowButton(MouseButton button) {
  Press& press = pointer->presses[static_cast<int>(button)];
  const bool released = Input::GetMouseButtonUp(button);
  const bool held = Input::GetMouseButton(button);
  Drag(button, press);
  // Within one frame a release can come before a press as well as after it.
  if (released && held) EndPress(button, press);
  if (Input::GetMouseButtonDown(button) && !ImmediateGui::WantsPointer()) BeginPress(button, press);
  if (released && !held) EndPress(button, press);
}

}  // namespace

Ref<GameObject> EventSystem::Pick(Vec2 screenPoint) {
  const std::optional<Canvas::Hit> element = Canvas::HitTestAll(screenPoint);
  if (element && element->distance == 0) return element->element->GetGameObject();
  const std::optional<RaycastHit> body = Physics::Pick(screenPoint);
  if (element && (!body || element->distance <= body->distance)) return element->element->GetGameObject();
  return body ? body->collider->GetGameObject() : nullptr;
}

Ref<GameObject> EventSystem::Hovered() { return pointer->hovered; }

bool EventSystem::SendClick(Ref<GameObject> object) {
  // Some things answer the press and others the whole click: each hears what a real press and release would bring.
  const Ref<GameObject> pressed = NearestListener<IPointerDownHandler>(object);
  const Ref<GameObject> released = pressed ? pressed : NearestListener<IPointerUpHandler>(object);
  const Ref<GameObject> clickable = NearestListener<IPointerClickHandler>(object);
  if (!pressed && !clickable) return false;
  PointerEvent event = NewEvent();
  event.target = object;
  Send(pressed, &IPointerDownHandler::OnPointerDown, event);
  Send(released, &IPointerUpHandler::OnPointerUp, event);
  Send(clickable, &IPointerClickHandler::OnPointerClick, event);
  return true;
}

bool EventSystem::TakesClicks(Ref<GameObject> object) {
  return NearestListener<IPointerClickHandler>(object) || NearestListener<IPointerDownHandler>(object);
}

void EventSystem::Update() {
  pointer->delta = Input::MousePosition() - pointer->position;
  pointer->position = Input::MousePosition();
  pointer->seen = pointer->seen || pointer->delta != Vec2(0);
  if (!pointer->seen) return;

  Hover(Pick(pointer->position));
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) FollowButton(button);
  if (Input::ScrollDelta() != Vec2(0)) {
    PointerEvent event = NewEvent();
    Send(NearestListener<IScrollHandler>(pointer->hovered), &IScrollHandler::OnScroll, event);
  }
}

}  // namespace pebblor
