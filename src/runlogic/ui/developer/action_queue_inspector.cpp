/*
 * Turns the action queue's tree into coloured nested rows and draws them. Start hooks Refresh to
 * the queue's enqueue callback and then listens for input. Each Refresh throws the old rows away
 * and builds new ones from the queue's roots, so OnGUI draws from copies in `list` and does not
 * read the actions. The debug key flips `shown` and moves the panel's top in `lengths`, which
 * OnGUI reads for its layout.
 */
#include "runlogic/ui/developer/action_queue_inspector.h"

#include <imgui.h>

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/framework/input_manager.h"

namespace pebblor {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kHiddenTop = -400;
constexpr float kShownTop = 400;

ImU32 Packed(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

}  // namespace

void ActionQueueInspector::Start() {
  built = true;
  Rebind();
  Register();
}

void ActionQueueInspector::Register() { InputManager::Instance()->AddListener(this); }

// The callback is assigned, so this view takes the place of whatever handler the queue had. Rows
// already listed stay as they are until the next Refresh.
void ActionQueueInspector::Rebind() {
  queue = ActionQueue::Instance();
  queue->onEnqueued = {this, &ActionQueueInspector::Refresh};
}

// Fetches the queue again before reading it, so that the roots and the running action that
// BuildRow compares with come from the same queue. The rows are a snapshot: a cancelled action
// turns grey at the next Refresh.
void ActionQueueInspector::Refresh() {
  queue = ActionQueue::Instance();
  list.Clear();
  for (const auto& action : queue->Roots()) list.Add(BuildRow(action));
}

// One kRowHeight for the action itself plus the full heights of its children: an action with two
// childless children is 20 + 20 + 20 = 60 tall. The action must not be null.
float ActionQueueInspector::SubtreeHeight(Ref<GameAction> action) {
  float height = kRowHeight;
  for (const auto& child : action->children) height += SubtreeHeight(child);
  return height;
}

ActionQueueInspector::Row ActionQueueInspector::BuildRow(Ref<GameAction> action) const {
  Row row{.height = SubtreeHeight(action),
          .stripe = RowColour(action),
          .body = action->Cancelled() ? kGrey : kWhite,
          .label = action->Describe(),
          .labelColor = queue && action == queue->Current() ? kRed : kBlack};
  for (const auto& child : action->children) row.children.Add(BuildRow(child));
  return row;
}

// The first test that fits decides the colour, so the order of the tests matters for an action
// that passes more than one. A kind with no test here is white, as is null.
Color ActionQueueInspector::RowColour(Ref<GameAction> action) {
  if (!action) return kWhite;
  if (action.Is<ProjectileAction>() || action.Is<GroupSignalAction>()) return kGreen;
  if (action.Is<EffectAction>()) return kYellow;
  if (action.Is<RollGroupAction>()) return kGrey;
  if (action.Is<RollAction>()) return kMagenta;
  // A change of cell items is the action that stands with the transfers here.
  if (action.Is<ItemTransferAction>() || action.Is<CellItemAction>()) return kBlack;
  if (action.Is<AbilityEffectAction>()) return kCyan;
  if (action.Is<DieKindEffectAction>()) return kRed;
  if (action.Is<MultiTargetAction>()) return kBlue;
  return kWhite;
}

// Only the press counts; otherwise letting go of the key would undo the toggle.
bool ActionQueueInspector::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (id != InputActionId::DebugPanel || !pressed) return false;
  if (!built) return true;
  // Hidden, the panel stands above the screen; shown, it comes down into it.
  lengths[1] = shown ? kHiddenTop : kShownTop;
  shown = !shown;
  return false;
}

void ActionQueueInspector::OnGUI() {
  if (!shown) return;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const ImVec2 corner{lengths[0], lengths[1]};
  draw.AddRectFilled(corner, {corner.x + lengths[2], corner.y + lengths[3]}, Packed(kGrey));
  ImGui::SetCursorPos(corner);
  if (ImGui::Button("Hook the queue again")) Rebind();
  float top = ImGui::GetCursorPosY();
  for (const Row& row : list) {
    ImGui::SetCursorPos({corner.x, top});
    DrawRow(row, corner.x, lengths[2]);
    // The height already covers the row's whole subtree, so the next root starts below the last
    // descendant.
    top += row.height;
  }
}

// Children are drawn after their parent and over its body, one stripe further right and one stripe
// narrower, so the right edges line up: 400 wide at the root, 390 for a child, 380 below that. The
// first child starts one kRowHeight down, which leaves the parent's label visible. Drawing uses
// screen coordinates and the cursor is set in window ones, hence the two positions read here.
void ActionQueueInspector::DrawRow(const Row& row, float left, float width) {
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  draw.AddRectFilled(at, {at.x + kStripeWidth, at.y + row.height}, Packed(row.stripe));
  draw.AddRectFilled({at.x + kStripeWidth, at.y}, {at.x + width, at.y + row.height}, Packed(row.body));
  draw.AddText({at.x + kStripeWidth + 2, at.y + 2}, Packed(row.labelColor), row.label.c_str());
  float top = ImGui::GetCursorPosY() + kRowHeight;
  for (const Row& child : row.children) {
    ImGui::SetCursorPos({left + kStripeWidth, top});
    DrawRow(child, left + kStripeWidth, width - kStripeWidth);
    top += child.height;
  }
}

}  // namespace pebblor
