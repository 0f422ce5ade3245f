/*
 * Runs a frame in four stages: its beginning, the fixed steps that are due, the updates, and the
 * work that closes it. The clock moves first, so that the later stages work with the new frame's
 * time. Destruction and scene changes wait until the updates are over.
 */
#include "engine/frame.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/reset.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"

namespace pebblor {
namespace {

void BeginFrame(float realSeconds) {
  Time::BeginFrame(realSeconds);
  Resources::FinishLoads();
  World::StartComponents();
  Input::Update();
  EventSystem::Update();
}

void RunFixedSteps() {
  while (Time::BeginFixedStep()) {
    World::FixedUpdate();
    Rigidbody::SimulateAll();
    RoutineRunner::Resume(RoutineRunner::Moment::FixedStep);
  }
}

void RunUpdates() {
  // Components may have been added since the last call, by a fixed step for one, so starting is
  // repeated before Update and again before LateUpdate.
  World::StartComponents();
  World::Update();
  RoutineRunner::MakeDueCalls();
  RoutineRunner::Resume(RoutineRunner::Moment::AfterUpdate);
  Tweens::Update();
  Animator::UpdateAll();
  World::StartComponents();
  World::LateUpdate();
  ImmediateGui::RunPass();
}

void EndFrame() {
  RoutineRunner::Resume(RoutineRunner::Moment::EndOfFrame);
  Audio::Update();
  Http::Update();
  World::ApplyDestruction();
  Scenes::ApplyPendingChange();
  Canvas::UpdateAll();
  FreeUnreferencedObjects();
}

}  // namespace

void RunFrame(float realSeconds) {
  BeginFrame(realSeconds);
  RunFixedSteps();
  RunUpdates();
  EndFrame();
}

void ResetEngine() {
  // Unloading runs while the static state is still in place; destroyed objects are freed after the
  // reset.
  World::Unload(true);
  ResetStatics();
  World::FreeDestroyed();
}

}  // namespace pebblor
