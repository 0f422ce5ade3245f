#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_action_id.h"

namespace pebblor {

class Object;
class RectTransform;
class TutorialMessagePanel;
class TutorialOverlay;
class Transform;
class WorldMarker;

/// Where a step's marker goes and what it lets through while it is out.
struct MarkerPlacement {
  Ref<Transform> target;
  Vec2 offset{0, 0};
  float angle = 0;
  /// What the pointed element must hand to the game manager's target test to count as used.
  Ref<Object> expected;
  /// The expected value is tested as an object (`IsTutorialTargetObject`) rather than as an element.
  bool expectsObject = false;
  /// With `expectsObject`: the target's local position is already a place on the canvas.
  bool uiLocal = false;
  /// The gamepad prompt that the marker shows; none hides it.
  InputActionId prompt = InputActionId::None;
  /// Inputs that still reach the HUD while the marker is out.
  List<InputActionId> allowedInputs;
  /// Also lets the four navigation directions through.
  bool navigation = false;
};

/// The pieces that every tutorial step is built from. A step is a coroutine on the `CoroutineScheduler` that lets the
/// guide speak, waits for the moment it teaches, then puts out one marker or one message and waits for the player.
/// The waits below are coroutines of their own; a step runs them with `Await`:
///
///   co_yield guided_step::Await(guided_step::WaitForDialogue());
///   const auto marker = guided_step::PointAtTarget(kMarkerPrefab, canvasRoot, placement);
///   co_yield guided_step::Await(guided_step::AwaitTargetUse(marker));
namespace guided_step {

/// The marker that the tutorials place, by its name among the overlay prefabs.
inline constexpr std::string_view kMarkerPrefab = "TutorialMarker";

/// What a cell's marker says once the player has tried to throw the die in hand anywhere else.
inline constexpr std::string_view kThrowHereKey = "MarkerThrowHere";

/// The tag of every coroutine that a tutorial starts, so that they can end with their scene.
inline constexpr std::string_view kTag = "Tutorial";

/// Starts a step under the tutorials' tag.
CoroutineHandle Run(FloatCoroutine coroutine);
/// Starts the coroutine and yields until it has ended.
[[nodiscard]] float Await(FloatCoroutine coroutine);

/// Blocks every input while the guide talks: the restriction goes on, and the HUD swallows everything.
void Lock();
/// Ends the block of `Lock`, but leaves the restriction on.
void Unlock();
void SetRestriction(bool on);
/// Turns the restriction off, unless a marker is still out: steps may overlap, and a marker that another step waits
/// on can only be used while the restriction holds.
void LiftRestriction();

/// Queues one of the guide's lines. The callback runs once the line has been shown. False, and nothing queued, when
/// no line has the key.
bool SayTutorialLine(std::string_view key, Callback<void()> onFinished = {});
/// Yields a frame at a time while any speech is on screen or queued.
FloatCoroutine WaitForDialogue();
/// Whether no speech is on screen or queued.
bool DialogueIdle();
/// Yields a frame at a time until the condition holds.
FloatCoroutine WaitUntil(Callback<bool()> condition);
/// The same, but gives up after that many seconds.
FloatCoroutine WaitUntilOrTimeout(Callback<bool()> condition, float timeout);
/// Yields until the game lets the player act and no restriction is on.
FloatCoroutine WaitUntilFree();

/// Puts a marker out on the target and registers it as the only usable thing. None when the marker prefab is missing.
Ref<WorldMarker> PointAtTarget(std::string_view prefabName, Ref<RectTransform> canvasRoot,
                               const MarkerPlacement& placement);
/// Yields until the player has used the marked target, then clears the allowed inputs.
FloatCoroutine AwaitTargetUse(Ref<WorldMarker> marker);
/// Shows a message and yields until the player has dismissed it. The restriction is on meanwhile and off after. A
/// message amid play lets the throws of the die in hand by.
FloatCoroutine ShowMessagePanel(Ref<TutorialMessagePanel> panel, bool amidPlay = false);
/// Shows a message and makes it listen, leaving the restriction as it is.
void OpenMessagePanel(Ref<TutorialMessagePanel> panel, bool amidPlay = false);
/// Yields while the message listens.
FloatCoroutine WaitWhileListening(Ref<TutorialMessagePanel> panel);

/// Replaces the allowed inputs with these, and with the navigation directions when asked.
void AllowOnly(const List<InputActionId>& ids, bool navigation);

}  // namespace guided_step
}  // namespace pebblor
