#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "runlogic/framework/input_listener.h"

namespace pebblor {

// Components for the developers' own test scenes. The game never makes one.

class Button;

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

/// Logs the permutation of a seed when its button is clicked.
class SequenceTestButton final : public Component {
 public:
  void Start() override;
  void LogSequence();

  Ref<Button> button;
  int seed = 0;
};

/// Switches to English and reads the tables again, for a scene to bind to a button.
class LanguageReloadButton final : public Component {
 public:
  void SwitchLanguage();
};

}  // namespace pebblor
