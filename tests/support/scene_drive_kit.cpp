/*
 * Helpers that drive a scene frame by frame and note what goes wrong. Their waits go by the
 * unscaled clock, so they also end while the game's time stands still.
 */
#include "support/scene_drive_kit.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "support/user_input.h"

namespace pebblor {

void Checks::Expect(bool held, std::string_view what) {
  if (held) return;
  // Stays set once a check has failed, whatever later checks find, and the run goes on.
  failed = true;
  Log::Error("The {} scene: {}", scene, what);
}

void RunFor(float seconds) {
  for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) RunFrame();
}

bool RunUntilTrue(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the clock, so one that already holds returns true without
  // running a frame, even with a limit of zero.
  for (const float end = Time::UnscaledNow() + limitSeconds; !condition(); RunFrame()) {
    if (Time::UnscaledNow() >= end) return false;
  }
  return true;
}

void HoldKey(Key key, float seconds) {
  Input::FeedKey(key, true);
  RunFor(seconds);
  Input::FeedKey(key, false);
  // One more frame lets the scene see the key released before the caller goes on.
  RunFrame();
}

void Frames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

Ref<RunStartPanel> AwaitRunStartPanel(Checks& checks, std::string_view what) {
  Ref<RunStartPanel> start;
  checks.Expect(RunUntilTrue(
                    [&] {
                      // Looked up anew on each pass, as the panel may appear only once the scene
                      // has loaded; after a timeout the result may be null.
                      start = FindObjectOfType<RunStartPanel>();
                      return Scenes::ActiveName() == scene_names::kRun && start && IsReachable(start->newRunButton);
                    },
                    kMostLoadingSeconds),
                what);
  return start;
}

}  // namespace pebblor
