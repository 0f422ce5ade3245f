/*
 * Checks the smaller props of a scene one at a time: dial, toggle, relic panel, item slot, die
 * detail, gear info, die preview and sprite sign. Most are built on a canvas by a scene builder,
 * given a value or a bound item, and then read back through their labels, icons, animator flags or
 * material. Frames or seconds are run where a result takes time, as with the dial's needle, the
 * preview's throw and the sign's blink. Several tests write a marker or pass a second, equal item
 * to prove that a call was ignored.
 */
#include "scenes/shops/scene_props.h"
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/props/die_preview_model.h"
#include "runlogic/presentation/props/item_slot_prop.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/presentation/props/toggle_and_dial_props.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/spare_panels.h"
#include "scenes/widgets/widgets.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using SceneProps = Fight;

// The target angle is 180 * value / total degrees: 1 of 4 gives 45 and 4 of 4 gives 180. A total
// of 0 must yield 0 degrees instead of a division by zero.
TEST_F(SceneProps, TheDialAimsAtItsShareOfHalfATurn) {
  const Ref<DialProp> dial = BuildDial(Canvas::CreateOnScreen("Dial"));
  RunFrames(1);
  const struct {
    int total, value;
    float degrees;
  } cases[] = {{4, 1, 45}, {4, 4, 180}, {0, 3, 0}};
  for (const auto& dialCase : cases) {
    dial->SetValues(dialCase.total, dialCase.value);
    // Reads the angle aimed at, which is set at once; the needle itself is checked further down,
    // after time has passed.
    EXPECT_NEAR(EulerAngles(dial->TargetRotation()).y, dialCase.degrees, 0.01f) << dialCase.total << dialCase.value;
    EXPECT_EQ(dial->pairPanel->currentText->GetText(), ToText(dialCase.value));
  }
  // The last case lowered the value.
  EXPECT_TRUE(dial->pairPanel->dropFeedback->IsPlaying());
  // Gives the needle time to swing from its earlier aim back to 0, hence the wider tolerance of
  // half a degree.
  RunSeconds(2);
  EXPECT_NEAR(EulerAngles(dial->needle->LocalRotation()).y, 0, 0.5f);
  // The value stays at 3 while the total goes from 0 to 6, and the rise feedback is expected even
  // so.
  dial->SetValues(6, 3);
  EXPECT_TRUE(dial->pairPanel->riseFeedback->IsPlaying());
}

TEST_F(SceneProps, TheToggleFlipsBetweenItsTwoStatesAndLeavesNoneAlone) {
  const Ref<TwoStateToggle> toggle = BuildTwoStateToggle(Canvas::CreateOnScreen("Toggle"));
  List<ToggleState> heard;
  // The handler is set before the first Toggle, so that whatever happens in the None state is
  // heard as well.
  toggle->SetChangedHandler(Unowned([&](ToggleState state) { heard.Add(state); }));
  toggle->Toggle();
  // A toggle in None does not move on to First or Second by itself, so a state has to be set
  // before the clicks can flip it.
  toggle->SetState(ToggleState::First);
  RunFrames(2);
  Click(toggle);
  Click(toggle);
  // Second and First come from the two clicks. SetState(First) adds no entry of its own, so
  // setting a state in code is not reported as a change to First.
  EXPECT_EQ(heard, (List<ToggleState>{ToggleState::None, ToggleState::Second, ToggleState::First}));
  EXPECT_TRUE(toggle->firstIcon->ActiveSelf());
  EXPECT_FALSE(toggle->secondIcon->ActiveSelf());
}

// The panel is put together by hand here, and its labels must be wired before Show and Refresh
// write to them.
TEST_F(SceneProps, TheRelicPanelRefreshesOnlyForItsOwnRelic) {
  const auto card = ui::Card(Canvas::CreateOnScreen("Info"));
  const auto panel = With<PropInfoPanel>(card);
  panel->root = panel->GetGameObject();
  panel->title = ui::Text(card);
  panel->description = ui::RuleText(card);
  panel->status = ui::Text(card);
  const Ref<Relic> shown = AddRelic("ThirdThrowEffect");
  // Both relics come from the same id, so the panel has to compare the objects themselves;
  // comparing definitions would let the other relic through.
  const Ref<Relic> other = AddRelic("ThirdThrowEffect");
  panel->Show(shown);
  // The marker text reveals whether Refresh wrote: it survives a call about the other relic and is
  // replaced by a call about the shown one.
  panel->status->SetText("kept");
  panel->Refresh(other);
  EXPECT_EQ(panel->status->GetText(), "kept");
  panel->Refresh(shown);
  EXPECT_EQ(panel->status->GetText(), shown->StatusText());
  panel->Clear();
  EXPECT_FALSE(panel->Shown());
}

TEST_F(SceneProps, TheItemSlotShowsItsRelicOnItsTierAndHeedsOnlyCallsAboutIt) {
  const Ref<ItemSlotProp> slot = BuildItemSlotProp(Canvas::CreateOnScreen("Slot"));
  const Ref<Relic> shown = AddRelic("ThirdThrowEffect");
  const Ref<Relic> other = AddRelic("ThirdThrowEffect");
  slot->Colorize();
  slot->Bind(shown);
  // Pins the tier that the next line relies on. Tiers count from 1 and the objects from 0, so tier
  // 2 lights index 1 and leaves 0 and 2 dark.
  ASSERT_EQ(shown->definition->tier, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->tierObjects[i]->ActiveSelf(), i == 1) << i;
  EXPECT_TRUE(slot->icon->IsEnabled());
  EXPECT_TRUE(slot->descriptionRoot->ActiveSelf());
  EXPECT_EQ(slot->infoPanel->Shown(), shown);

  // Calls name the relic they concern, and a slot ignores those about a relic it does not hold,
  // even one with the same definition.
  slot->SetAvailable(other, false);
  EXPECT_TRUE(slot->IsAvailable());
  slot->SetHovered(shown, true);
  EXPECT_TRUE(slot->glow->IsEnabled());
  // Once it cannot be had, it dims and no longer glows on hover.
  slot->SetAvailable(shown, false);
  EXPECT_FALSE(slot->glow->IsEnabled());
  EXPECT_FLOAT_EQ(slot->icon->color.a, ItemSlotProp::kUnavailableAlpha);
  // Hovering again while unavailable must not bring the glow back, so availability outranks hover.
  slot->SetHovered(shown, true);
  EXPECT_FALSE(slot->glow->IsEnabled());
  slot->SetAvailable(shown, true);
  EXPECT_FLOAT_EQ(slot->icon->color.a, 1);

  // Clearing drops the relic and also undoes the visuals that Bind switched on, including the tier
  // object.
  slot->Clear();
  EXPECT_FALSE(slot->Item());
  EXPECT_FALSE(slot->icon->IsEnabled());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(slot->tierObjects[i]->ActiveSelf()) << i;
}

// The same icon is clicked in three situations, and the counter moves in just one: a relic is
// bound and interaction is enabled.
TEST_F(SceneProps, AnItemSlotIsClickedOnlyWithARelicAndWhileThePlayerMayAct) {
  const Ref<ItemSlotProp> slot = BuildItemSlotProp(Canvas::CreateOnScreen("Slot"));
  int clicks = 0;
  slot->onClick = Unowned([&] { ++clicks; });
  slot->Clear();
  RunFrames(2);
  Click(slot->icon);
  EXPECT_EQ(clicks, 0);
  slot->Bind(AddRelic("ThirdThrowEffect"));
  // Bind has just brought the icon back, and frames run before the pointer is sent to it again.
  RunFrames(2);
  Click(slot->icon);
  EXPECT_EQ(clicks, 1);
  // The count stays at 1 because the slot heeds the game-wide interaction switch, with the relic
  // still bound.
  GameManager::Instance()->interactionEnabled = false;
  Click(slot->icon);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneProps, TheDieDetailShowsTheDieOrTheMeterInItsPlace) {
  const Ref<DieDetailAdapter> detail = BuildDieDetailAdapter(Canvas::CreateOnScreen("Detail"));
  const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
  die->Bind({.definition = DieCatalogue::definitions.Rows().First()});
  // The meter runs to 20, so 5 fills a quarter of it (5 / 20 = 0.25). It is shown before any die,
  // and the detail panel has to be hidden then too.
  detail->ShowMeter(5);
  EXPECT_FALSE(detail->detailPanel->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(detail->meterPanel->fill->FillAmount(), 0.25f);
  EXPECT_EQ(detail->meterPanel->valueText->GetText(), "5 / 20");
  // Die and meter share one place, so showing the die hides the meter. SetDetail then supplies the
  // number beside the title.
  detail->ShowDie(die);
  detail->SetDetail(3);
  EXPECT_TRUE(detail->detailPanel->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(detail->meterPanel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(detail->detailPanel->title->GetText(), die->definition->title);
  EXPECT_EQ(detail->detailPanel->valueText->GetText(), "3");
}

// Relay and adapter work on one panel: the relay is told to show the gear, while the adapter keeps
// the source, rebuilds the text from it and opens the panel through its animator.
TEST_F(SceneProps, TheGearRelayFillsThePanelThatItsAdapterOpens) {
  const auto canvas = Canvas::CreateOnScreen("Gear");
  const Ref<GearInfoAdapter> info = BuildGearInfoAdapter(canvas);
  const Ref<GearInfoRelay> relay = BuildGearInfoRelay(canvas, info);
  const Ref<Gear> gear = GearInventory::Instance()->AddGear(GearTable::definitions.Rows().First());
  relay->Show(gear);
  info->SetSource(gear);
  EXPECT_EQ(info->panel->nameText->GetText(), gear->definition->title);
  EXPECT_EQ(info->panel->source, Ref<Object>(gear));
  // The stale name makes Rebuild prove itself, since it has to read the title from the stored
  // source again.
  info->panel->nameText->SetText("stale");
  info->Rebuild();
  EXPECT_EQ(info->panel->nameText->GetText(), gear->definition->title);
  info->SetInfoShown(true);
  EXPECT_TRUE(info->animator->GetBool(GearInfoAdapter::kInfoShownFlag));
  info->SetInfoShown(false);
  EXPECT_FALSE(info->animator->GetBool(GearInfoAdapter::kInfoShownFlag));
}

TEST_F(SceneProps, ThePreviewTakesTheDieCommandsAndHoldsTheQueueUntilItsThrowIsOver) {
  const Ref<Die> shown = GameObject::Create("Shown")->AddComponent<Die>();
  shown->Bind({.definition = DieCatalogue::definitions.Rows().First()});
  const Ref<DieActor> body = shown->SpawnActor();
  body->Setup();
  const auto preview = body->GetGameObject()->AddComponent<DiePreviewModel>();
  preview->model = body;
  RunFrames(2);
  // The preview must be registered as a reactor before anything is enqueued, otherwise the command
  // below would keep its own actor.
  ASSERT_TRUE(ActionQueue::Instance()->Reactors().Contains(Ref<IActionReactor>(preview)));

  const auto command = New<DieCommandAction>();
  // The command starts out aimed at a different die, one of the party, so that the redirection to
  // the preview's body can be seen.
  command->actor = Join("DieKind005")->actor;
  const auto throwOnPreview = New<CharacterAction>();
  throwOnPreview->character = body;
  ActionQueue::Instance()->Enqueue(command);
  ActionQueue::Instance()->Enqueue(throwOnPreview);
  // No frame has run since Enqueue, so the actor was already swapped while the command was being
  // queued.
  EXPECT_EQ(command->actor, body);
  RunFrames(2);
  EXPECT_TRUE(ActionQueue::Instance()->IsBusy()) << "The throw is still in the air";
  Settle();
  EXPECT_FALSE(ActionQueue::Instance()->IsBusy());
  // When the queue is free again the body is not left marked as settled, yet the face it shows
  // matches the target value.
  EXPECT_FALSE(body->settled);
  EXPECT_EQ(body->shownValue, body->targetValue);
}

TEST_F(SceneProps, TheKeepsakeTurnsToItsNextPictureOncePerPokeAndBlinksMeanwhile) {
  const Ref<SpriteCycleProp> sign =
      Instantiate<SpriteCycleProp>(AssetLibrary::Instance()->GetFixedPrefabA(), board->GetTransform());
  // Done before Setup, so that the sign starts with the shortened list. Three pictures remain,
  // which is why the index wraps from 2 to 0 below.
  sign->sprites.RemoveAt(3);
  sign->Setup();
  sign->Begin();
  const Ref<Material> material = sign->OwnMaterial();
  // The renderer has to use the sign's own material, since the fade and blink values are read from
  // that one.
  EXPECT_EQ(sign->spriteRenderer->SharedMaterial(), material);
  EXPECT_FLOAT_EQ(material->GetFloat(SpriteCycleProp::kSpriteCycleFadeProperty), SpriteCycleProp::kShown);
  // The blink is sampled at 0.55 and again at 1.05 seconds; between the two just the first
  // component changes, from 0.1 to 0.15.
  RunSeconds(0.55f);
  EXPECT_EQ(material->GetVector(SpriteCycleProp::kSpriteCycleBlinkProperty), Vec4(0.1f, 0.1f, 0, 0));
  RunSeconds(0.5f);
  EXPECT_EQ(material->GetVector(SpriteCycleProp::kSpriteCycleBlinkProperty), Vec4(0.15f, 0.1f, 0, 0));

  List<int> shown;
  for (int poke = 0; poke < 4; ++poke) {
    // A poke disarms the sign at once, and it is armed again after the full 1.2 seconds of this
    // round.
    sign->Trigger();
    EXPECT_FALSE(sign->IsArmed());
    RunSeconds(0.6f);
    // Halfway through, a second poke is ignored.
    sign->Trigger();
    RunSeconds(0.6f);
    EXPECT_TRUE(sign->IsArmed());
    shown.Add(sign->Index());
  }
  // Starting from picture 0, four rounds give 1, 2, 0, 1. Had the second poke of a round counted,
  // the index would have moved on by two.
  EXPECT_EQ(shown, (List<int>{1, 2, 0, 1}));
  EXPECT_EQ(sign->spriteRenderer->sprite, sign->sprites[1]);
  EXPECT_FLOAT_EQ(material->GetFloat(SpriteCycleProp::kSpriteCycleFadeProperty), SpriteCycleProp::kShown);
}

}  // namespace
}  // namespace pebblor
