/*
 * Passes a component's engine calls on to its object, the world and the routine runner. Calls that
 * go through GetGameObject throw once the component is destroyed or if it never had an object.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace pebblor {

// It comes alive when an object takes it on.
Component::Component() { LifetimeAnchor()->alive = false; }

Component::~Component() = default;

void Component::ThrowWithoutObject() const {
  throw Error("The " + TypeName(typeid(*this)) + " has been destroyed, or never had an object");
}

Ref<Transform> Component::GetTransform() const { return GetGameObject()->GetTransform(); }

const std::string& Component::Name() const { return GetGameObject()->name; }

void Component::SetEnabled(bool enable) {
  // Called only for its check: without an object this throws before the switch is changed.
  GetGameObject();
  // The transform hears only of a real change. Before waking, the switch is merely stored.
  if (std::exchange(enabled, enable) != enable) GetTransform()->OnComponentsChanged();
  if (awake) World::Refresh(*this);
}

Ref<AsyncOperation> Component::StartCoroutine(Routine routine) {
  // On a switched-off object the caller gets null and a logged error, not an exception.
  if (GetGameObject()->ActiveInHierarchy()) return RoutineRunner::Start(this, routine);
  Log::Error("{} cannot start: its object '{}' is switched off", routine.Name(), Name());
  return nullptr;
}

void Component::StopAllCoroutines() { RoutineRunner::StopAll(*this); }

// The period of 0 is what sets this apart from InvokeRepeating, which shares the same schedule.
void Component::Invoke(Callback<void()> call, float delay) { RoutineRunner::Schedule(this, call, delay, 0); }

void Component::InvokeRepeating(Callback<void()> call, float delay, float period) {
  RoutineRunner::Schedule(this, call, delay, period);
}

void Component::CancelInvoke(Callback<void()> call) { RoutineRunner::Cancel(*this, call); }

}  // namespace pebblor
