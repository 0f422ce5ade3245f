#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/framework/input_listener.h"

namespace pebblor {

class ActionQueue;
class GameAction;

/// A view of the fight's action tree, for developers: each action a row as tall as its subtree, striped by its kind,
/// grey once cancelled, its text red while it runs. The debug key shows and hides it. It is drawn in the immediate-mode
/// windows, which stand in for a retained document.
class ActionQueueInspector : public GuiBehaviour, public IInputListener {
 public:
  static constexpr float kRowHeight = 20;
  static constexpr float kStripeWidth = 10;

  /// One drawn row and the rows of its children.
  struct Row {
    float height = 0;
    Color stripe;
    Color body;
    std::string label;
    Color labelColor;
    List<Row> children;
  };

  void Start() override;
  void OnGUI() override;
  /// Hooks the queue again.
  void Rebind();
  /// Lists the queue's tree again; the queue calls it whenever an action is queued.
  void Refresh();
  Row BuildRow(Ref<GameAction> action) const;
  static float SubtreeHeight(Ref<GameAction> action);
  static Color RowColour(Ref<GameAction> action);
  void Register();

  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// The panel's place and size: left, top, width and height.
  float lengths[4] = {200, -400, 400, 700};
  bool built = false;
  List<Row> list;
  Ref<ActionQueue> queue;
  bool shown = false;

 private:
  void DrawRow(const Row& row, float left, float width);
};

}  // namespace pebblor
