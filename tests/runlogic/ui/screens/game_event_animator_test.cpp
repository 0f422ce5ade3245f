#include "runlogic/presentation/props/game_event_animator.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_props.h"
#include "scenes/shops/scene_props.h"
#include "support/fight.h"

namespace pebblor {
namespace {

/// The gallery's goal props in a fight, whose primary goal is a pair of embers side by side that activates by itself.
class GameEventAnimators : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    driver = BuildGameEventAnimator(Canvas::CreateOnScreen("Props"));
    // Whatever the props held before the driver starts is cleared.
    driver->goalProp->Show(PairGoal());
    driver->secondaryProp->Show(PairGoal());
    RunFrames(2);
  }

  static Ref<Modifier> PairGoal() {
    const auto definition = New<ModifierDefinition>(*ModifierTable::definitions.At("static"));
    definition->flagA = true;
    return ModifierFactory::Create(definition);
  }

  Ref<Animator> Companion() const { return driver->propAnimator; }

  /// The companion's state once the animators have had a frame.
  std::string_view CompanionState() {
    RunFrame();
    return Companion()->CurrentStateName();
  }

  Ref<GameEventAnimator> driver;
};

TEST_F(GameEventAnimators, StartClearsThePropsAndDisarmsTheActivation) {
  const Ref<GoalProp> prop = driver->goalProp;
  EXPECT_FALSE(prop->Holder());
  EXPECT_FALSE(prop->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(prop->card->frameObject->ActiveSelf());
  EXPECT_FALSE(driver->secondaryProp->prop->Holder());
  EXPECT_TRUE(driver->secondaryProp->prop->card->frameObject->ActiveSelf());

  // A goal met on the board's update activates the prop, and the handler that does nothing takes the activation.
  prop->Show(PairGoal());
  Give(cell(0), {Ember});
  Give(cell(1), {Ember});
  Settle();
  EXPECT_TRUE(prop->IsMet());
  EXPECT_TRUE(prop->IsActivated());
}

TEST_F(GameEventAnimators, AHeldGoalCheersOnceATurn) {
  // Without a goal there is nothing to cheer.
  driver->Celebrate();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kIdleTrigger);

  driver->goalProp->Show(PairGoal());
  driver->Celebrate();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kCelebrateTrigger);
  Companion()->Play(GameEventAnimator::kIdleTrigger);
  driver->Celebrate();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kIdleTrigger);

  EndTurn();
  driver->Celebrate();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kCelebrateTrigger);

  // A new encounter sends the companion back to rest, and it may cheer again.
  StartEncounter();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kIdleTrigger);
  driver->Celebrate();
  EXPECT_EQ(CompanionState(), GameEventAnimator::kCelebrateTrigger);
}

TEST_F(GameEventAnimators, TheSpareChannelsAlertAndActivate) {
  const Ref<AuxEventHub> hub = AuxEventHub::Instance();
  hub->signal1.Raise();
  RunFrame();
  EXPECT_TRUE(driver->animator->IsInState(GameEventAnimator::kAlertTrigger));

  // A new encounter drops a pending alert and starts over at rest.
  hub->signal1.Raise();
  StartEncounter();
  EXPECT_FALSE(driver->animator->GetBool(GameEventAnimator::kAlertTrigger));
  EXPECT_TRUE(driver->animator->IsInState(GameEventAnimator::kIdleState));

  // The fourth channel activates the prop's goal, met or not; the others leave it be.
  const Ref<GoalProp> prop = driver->goalProp;
  prop->Show(PairGoal());
  hub->objectSignal1.Raise(nullptr);
  hub->signal2.Raise();
  EXPECT_FALSE(prop->IsActivated());
  hub->signal3.Raise();
  EXPECT_TRUE(prop->IsActivated());

  // Playing idle hides the third prop.
  driver->PlayIdle();
  EXPECT_FALSE(driver->thirdProp->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
