#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/framework/input_listener.h"

namespace pebblor {

// Components for the developers' own test scenes. The game never makes one.

struct TestItem {
  int number = 0;
};

/// Works through a hundred items with nested coroutines, logging the later ones.
class CoroutineTestHarness final : public Component {
 public:
  void Start() override;

  List<TestItem> items;

 private:
  Routine RunItems();
};

/// Keeps a running average of the frame time.
class FrameTimeSmoother final : public Component {
 public:
  void Update() override;

  float smoothed = 0;
};

/// Swings an object round a point, and on the Back input snaps other objects onto the plane that it faces along.
class PlaneSnapTester final : public Component, public IInputListener {
 public:
  void OnEnable() override;
  void Start() override { Snap(); }
  void Update() override;
  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void Snap();

  Ref<GameObject> reference;
  List<Ref<GameObject>> objects;
  int steps = 0;
  float radius = 0;
};

/// Draws a button in the top left corner that logs the permutation of a seed.
class SequenceTestButton final : public GuiBehaviour {
 public:
  void OnGUI() override;
  void LogSequence();

  int seed = 0;
};

/// Draws a button in the bottom right corner whose press does nothing. Switching to English and reading the tables
/// again is left for a scene to bind to a control of its own.
class LanguageReloadButton final : public GuiBehaviour {
 public:
  void OnGUI() override;
  void SwitchLanguage();
};

}  // namespace pebblor
