#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/input/devices.h"

// What the drives of the developer scenes share: their checks, and the ways they let the frames pass.
namespace pebblor {

/// Longer than any scene takes to load its data.
inline constexpr float kMostLoadingSeconds = 60;

/// One check of a drive: logged as an error when what the control does did not happen.
class Checks {
 public:
  explicit Checks(std::string_view scene) : scene(scene) {}

  void Expect(bool held, std::string_view what);
  bool AllHeld() const { return !failed; }

 private:
  std::string scene;
  bool failed = false;
};

void RunFor(float seconds);
/// False when the limit passed first.
bool RunUntilTrue(const std::function<bool()>& condition, float limitSeconds);
void HoldKey(Key key, float seconds);
void Frames(int count);

class RunStartPanel;
/// Waits for the run that the set-up entered to open on its start panel, with its button to start in reach. The
/// check named `what` fails when it does not; the panel is null only when none came.
Ref<RunStartPanel> AwaitRunStartPanel(Checks& checks, std::string_view what);

}  // namespace pebblor
