/*
 * Exercises coroutines, frame timing, projection onto a plane and immediate-mode buttons through
 * small components that work independently of each other. Each is driven by its engine callbacks,
 * and the coroutine and sequence tests report through the log. The plane test links its callbacks:
 * Update places and turns the reference, and Snap reads the plane from where that reference faces.
 */
#include "runlogic/platform/diagnostic_components.h"

#include <cmath>

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/utilities/seeded_permutation.h"

namespace pebblor {
namespace {

// Sets both the number of items in the coroutine test and the length of the logged permutation.
constexpr int kItemCount = 100;
constexpr int kFirstLoggedItem = 50;
constexpr float kSecondsPerItem = 0.02f;
constexpr float kSmoothing = 0.1f;
constexpr Vec3 kOrbitCentre{0, 0, 100};
constexpr float kDegreesPerStep = 0.1f;
const ImVec2 kSequenceButtonCorner{10, 10};
const ImVec2 kSequenceButtonSize{200, 100};
constexpr float kLanguageButtonSide = 200;

// Items below 50 finish without a log line, so the first half of the run is silent.
Routine RunItem(TestItem item) {
  if (item.number >= kFirstLoggedItem) Log::Info("Item {}", item.number);
  co_return;
}

}  // namespace

void CoroutineTestHarness::Start() {
  for (int number = 0; number < kItemCount; ++number) items.Add({number});
  StartCoroutine(RunItems());
}

// Neither routine can be asked to start over: a routine here runs once, so there is no reset for it to refuse.
Routine CoroutineTestHarness::RunItems() {
  Log::Info("The coroutine test starts");
  for (int i = 0; i < items.Count() - 1; ++i) {
    co_yield Wait::Seconds(kSecondsPerItem);
    co_yield RunItem(items[i]);
  }
  Log::Info("The coroutine test has ended");
}

// Moves a tenth of the way to the new frame time. From 0, two frames of 0.02 s give 0.002 and then
// 0.0038, so the average needs some frames to settle.
void FrameTimeSmoother::Update() { smoothed += (Time::DeltaTime() - smoothed) * kSmoothing; }

void PlaneSnapTester::OnEnable() { InputManager::Instance()->AddListener(this); }

void PlaneSnapTester::Update() {
  // Advances by frames, not by time: 900 updates make 90 degrees, and a full circle takes 3600.
  const float angle = static_cast<float>(++steps) * kDegreesPerStep * kDegToRad;
  reference->GetTransform()->SetPosition(kOrbitCentre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
  // Turned after the move, because the direction to the centre depends on the new position.
  reference->GetTransform()->LookAt(kOrbitCentre);
}

bool PlaneSnapTester::OnInput(InputActionId id, Vec2 /*value*/, bool pressed, float /*amount*/) {
  if (id != InputActionId::Back || !pressed) return false;
  Log::Info("Snapping to the plane");
  Snap();
  return true;
}

// The plane passes through kOrbitCentre, with the reference's forward direction as its normal. The
// choice of ray direction relies on the reference facing the centre, as Update leaves it. From (0,
// 0, 90) facing +z, an object at (5, 0, 95) moves forward by 5 and one at (5, 0, 107) moves back
// by 7, both to (5, 0, 100).
void PlaneSnapTester::Snap() {
  const Vec3 normal = reference->GetTransform()->Forward();
  const bool referenceIsInFront = Dot(reference->GetTransform()->Position() - kOrbitCentre, normal) > 0;
  for (const auto& object : objects) {
    const Vec3 position = object->GetTransform()->Position();
    const bool isOnTheSameSide = (Dot(position - kOrbitCentre, normal) > 0) == referenceIsInFront;
    const Ray ray{position, isOnTheSameSide ? normal : -normal};
    const float distance = ray.HitPlane(normal, kOrbitCentre).value_or(0);
    // A ray that misses counts as distance 0, so that object stays in place, as does one already
    // on the plane.
    if (distance > 0) object->GetTransform()->SetPosition(ray.GetPoint(distance));
  }
}

void SequenceTestButton::OnGUI() {
  ImGui::SetCursorPos(kSequenceButtonCorner);
  if (ImGui::Button("Log the sequence", kSequenceButtonSize)) LogSequence();
}

void SequenceTestButton::LogSequence() {
  const SeededPermutation permutation(seed, kItemCount);
  std::string line;
  for (const int number : permutation.Order()) line += fmt::format("{} ", number);
  Log::Info("{}", line);
}

void LanguageReloadButton::OnGUI() {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // The offset equals the button's side, so it touches both edges: a 1920 by 1080 display puts its
  // corner at (1720, 880).
  ImGui::SetCursorPos({screen.x - kLanguageButtonSide, screen.y - kLanguageButtonSide});
  // Only a binding that a scene makes switches the language.
  ImGui::Button("Reload the language", {kLanguageButtonSide, kLanguageButtonSide});
}

void LanguageReloadButton::SwitchLanguage() {
  // Set before LoadAll, so that the tables are read with the new language already in place.
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  GameDataRoot::Instance()->LoadAll();
}

}  // namespace pebblor
