#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/ui/framework/selection_group.h"
#include "scenes/board/board_art.h"
#include "scenes/input_bindings.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

void Send(InputActionId id) {
  PressGamepad(*GamepadButtonOf(id));
  RunSeconds(0.3f);
}

/// The dice of the lineup whose focus mark shows.
List<Ref<DieActor>> Marked(Ref<DiceLineup> lineup) {
  return lineup->allDice.Where([](Ref<DieActor> actor) { return actor->toggleObject->ActiveInHierarchy(); });
}

/// Whether some part of the die's mark appears on the screen above the die's highest edge, where the die cannot
/// stand in front of it.
bool MarkStandsClearOfTheDie(Ref<DieActor> actor) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 base = actor->GetTransform()->Position();
  const float top = camera->WorldToScreenPoint(base + Vec3{0, kDieSize, kDieSize / 2}).y;
  return actor->toggleObject->GetComponentsInChildren<SpriteRenderer>().Any([&](Ref<SpriteRenderer> part) {
    return part->IsEnabled() && camera->WorldToScreenPoint(part->GetTransform()->Position()).y > top;
  });
}

class PadFight : public RunScene {};

TEST_F(PadFight, TheFocusedDieIsTheMarkedOneAndTheMarkMovesWithTheFocus) {
  StartFight({{}, {}, {}}, {"DieKind005", "DieKind006", "DieKind009"});
  const Ref<DiceLineup> lineup = screen->lineup;
  ASSERT_EQ(lineup->selection->Count(), 3);
  EXPECT_TRUE(Marked(lineup).IsEmpty());

  Send(InputActionId::FocusLineup);
  for (int move = 0; move < 3; ++move) {
    const Ref<DieActor> focused = lineup->selection->GetCurrent().As<DieActor>();
    ASSERT_TRUE(focused) << "after " << move << " moves";
    EXPECT_EQ(Marked(lineup), List<Ref<DieActor>>{focused}) << "after " << move << " moves";
    EXPECT_TRUE(MarkStandsClearOfTheDie(focused)) << "after " << move << " moves";
    Send(InputActionId::Right);
    EXPECT_NE(lineup->selection->GetCurrent().As<DieActor>(), focused) << "after " << move + 1 << " moves";
  }
}

}  // namespace
}  // namespace pebblor
