/*
 * Builds the props that show relics, dice, gear and goals, and a gallery page that tries them out.
 * Each builder makes the widgets, adds the component that drives them and stores in it the labels,
 * icons and animators that it works through. The animations are clips keyed here and switched by a
 * trigger or by a flag. The gallery page loads the asset library, then builds the run managers,
 * then the props, since the relic slots draw on the run's inventory; the goals follow a frame
 * later. Its buttons then drive the finished props.
 */
#include "scenes/shops/scene_props.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/presentation/props/game_event_animator.h"
#include "runlogic/presentation/props/item_slot_prop.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/gear_factory.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/goals/goal_props.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/offer_cards.h"
#include "scenes/run/run_managers.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// It sets both the number of plates on each stand and the number of tiers that the gallery looks
// for, so the two change together.
constexpr int kTiers = 3;
constexpr float kStandSize = 150;
constexpr float kSlotIconSize = 96;
constexpr float kSlotWidth = 260;
constexpr float kGearPanelWidth = 520;
constexpr float kGearPanelHeight = 130;
/// How far the gear panel slides down as it opens.
constexpr float kGearPanelDrop = 24;
constexpr float kGearSlideSeconds = 0.25f;
constexpr std::string_view kGearClosed = "Closed";
constexpr std::string_view kGearOpen = "Open";
constexpr float kCompanionSize = 56;
constexpr float kCheerSeconds = 0.5f;
constexpr float kCheerJump = 30;
// It must stay above 0.4, because the alert has keys at 0.2 and at 0.2 before the end, and these
// would otherwise change places.
constexpr float kAlertSeconds = 1.2f;

/// The relic panel of a slot: name, rules and progress.
Ref<PropInfoPanel> BuildSlotInfo(ui::Parent parent) {
  const auto info = With<PropInfoPanel>(ui::Column(parent, "Info").Gap(2));
  info->root = info->GetGameObject();
  info->title = ui::Text(info, theme::kStrong).Centered();
  info->description = ui::RuleText(info, theme::kCaption);
  // The slot's own note carries the rules.
  info->description->GetGameObject()->SetActive(false);
  info->status = ui::Text(info, theme::kCaption).Centered();
  return info;
}

// The clips scale the whole stand, so glow, plates and icon grow as one while the texts beneath
// keep still. At its peak, 0.12 seconds in, a stand of 150 is drawn at 168. Resting holds the
// scale at 1, the same value that the pop ends on, so the return shows no jump.
Ref<Animator> BuildSlotAnimator(const ui::Element& stand) {
  const Ref<Animator> animator = With<Animator>(stand);
  animator->AddState("Resting", AnimationClip(0.3f).Scale(stand.Frame(), {{0, 1}}));
  animator->AddTriggeredState(ItemSlotProp::kSlotTrigger,
                              AnimationClip(0.3f).Scale(stand.Frame(), {{0, 1}, {0.12f, 1.12f}, {0.3f, 1}}), "Resting");
  return animator;
}

/// The companion rests, and jumps once when cheered.
Ref<Animator> BuildCompanion(ui::Parent parent) {
  const auto stand = ui::Stack(parent, "Companion").Size(kCompanionSize, kCompanionSize);
  const auto figure = ui::Icon(stand, kCompanionSize, Glyph::Trophy).Colored(theme::kGold).At(ui::Anchor::Center);
  const Ref<Animator> animator = With<Animator>(stand);
  // The animator sits on the stand but moves the figure inside it. The stand's place belongs to
  // the column's layout, which would contend with an animated position.
  const Ref<RectTransform> body = figure.Frame();
  // Rest keys the position as well as the scale. Were either left out, a cheer cut short by the
  // idle trigger could leave the figure off its place or too large.
  animator->AddTriggeredState(GameEventAnimator::kIdleTrigger,
                              AnimationClip(kCheerSeconds).Scale(body, {{0, 1}}).AnchoredPosition(body, {{0, {0, 0}}}));
  // Halfway, at 0.25 seconds, the figure is 30 units off its place and 1.2 times its size, about
  // 67 instead of 56. At 0.5 seconds both tracks are back at their resting values, and the state
  // passes to idle by itself.
  animator->AddTriggeredState(
      GameEventAnimator::kCelebrateTrigger,
      AnimationClip(kCheerSeconds)
          .Scale(body, {{0, 1}, {kCheerSeconds / 2, 1.2f}, {kCheerSeconds, 1}})
          .AnchoredPosition(body, {{0, {0, 0}}, {kCheerSeconds / 2, {0, -kCheerJump}}, {kCheerSeconds, {0, 0}}}),
      GameEventAnimator::kIdleTrigger);
  return animator;
}

/// A warning mark that stays hidden at rest and pops up on the alert.
Ref<Animator> BuildAlertMark(ui::Parent parent) {
  const auto stand = ui::Stack(parent, "Alert").Size(kCompanionSize, kCompanionSize);
  const auto mark = BuildMark(stand, Glyph::Exclaim, theme::kBad, kCompanionSize).At(ui::Anchor::Center);
  const Ref<Animator> animator = With<Animator>(stand);
  const Ref<RectTransform> body = mark.Frame();
  // The mark is hidden by a scale of 0 and not by switching it off, so its stand keeps its room in
  // the column and nothing shifts when the alert comes.
  animator->AddState(GameEventAnimator::kIdleState, AnimationClip(kCheerSeconds).Scale(body, {{0, 0}}));
  // The mark shoots up to 1.2 by 0.2 seconds, settles to 1 by 1.0 and shrinks away by 1.2. It ends
  // on 0, the scale at which the idle state holds it.
  animator->AddTriggeredState(
      GameEventAnimator::kAlertTrigger,
      AnimationClip(kAlertSeconds)
          .Scale(body, {{0, 0}, {0.2f, 1.2f, Ease::OutBack}, {kAlertSeconds - 0.2f, 1}, {kAlertSeconds, 0}}),
      GameEventAnimator::kIdleState);
  return animator;
}

}  // namespace

ui::Widget<GameEventAnimator> BuildGameEventAnimator(ui::Parent parent) {
  const auto row = ui::Row(parent, "Goal props").Gap(theme::kGap).AlignY(Align::Start);
  const auto driver = With<GameEventAnimator>(row);
  driver->goalProp = BuildGoalPropCard(row);
  driver->secondaryProp = BuildGoalProp(row);
  const auto third = BuildGoalPropCard(row);
  // The driver knows the third prop as a UiPanel, added to the very object that carries the card's
  // GoalProp. ShowGoals relies on this when it asks the panel for that component.
  driver->thirdProp = third.Add<UiPanel>();
  const auto figures = ui::Column(row, "Figures").Gap(theme::kGap);
  // The two animators must not be swapped: the companion has states for the idle and celebrate
  // triggers, the warning mark for the alert trigger.
  driver->propAnimator = BuildCompanion(figures);
  driver->animator = BuildAlertMark(figures);
  return driver;
}

ui::Widget<ItemSlotProp> BuildItemSlotProp(ui::Parent parent) {
  const auto column = ui::Column(parent, "Item slot").Gap(theme::kSmallGap).Width(kSlotWidth);
  const auto slot = With<ItemSlotProp>(column);
  const auto stand = ui::Stack(column, "Stand").Size(kStandSize, kStandSize);
  // The glow is built before the plates, so it lies beneath them.
  const auto glow = ui::Box(stand, theme::kGold.WithAlpha(0.6f), theme::kRound).Fill().Named("Glow");
  glow->shape->blur = 0.4f;
  slot->glow = glow.Get();
  // The plates fill the same space, one over another, and the list follows the tiers from index 0:
  // tier 1 is entry 0 and tier 3 is entry 2.
  for (int tier = 1; tier <= kTiers; ++tier) {
    const auto plate = ui::Box(stand, theme::kSand, theme::kRound).Fill().Named("Tier " + ToText(tier));
    plate->shape->rimWidth = 6;
    slot->tierObjects.Add(plate->GetGameObject());
  }
  // An icon of 96 centred on a stand of 150 leaves 27 on each side. It comes after the plates so
  // that none of them covers it.
  slot->icon = ui::Icon(stand, kSlotIconSize).At(ui::Anchor::Center);
  slot->animator = BuildSlotAnimator(stand);
  slot->infoPanel = BuildSlotInfo(column);
  const auto note = ui::Chip(column).Named("Description");
  // The root is the chip and not the text, so switching it off takes the ground away along with
  // the words.
  slot->descriptionRoot = note->GetGameObject();
  slot->descriptionText = ui::Text(note, theme::kCaption);
  return slot;
}

ui::Widget<DieDetailAdapter> BuildDieDetailAdapter(ui::Parent parent) {
  // A stack lets the summary and the meter share one place, so either can stand in for the other
  // without moving what lies around them.
  const auto holder = ui::Stack(parent, "Die detail");
  const auto adapter = With<DieDetailAdapter>(holder);

  const auto summary = With<DieSummaryPanel>(ui::RowCard(holder, "Die").Gap(theme::kGap));
  summary->icon = ui::Icon(summary, theme::kLargeIcon);
  summary->title = ui::Text(summary, theme::kStrong).OneLine().Grow();
  summary->valueText = ui::Text(summary, theme::kHeading).OneLine();
  adapter->detailPanel = summary;

  const auto meterCard = ui::RowCard(holder, "Meter").Gap(theme::kGap);
  const auto meter = With<ValueMeterPanel>(meterCard);
  // The bar sits in a growing column, so it takes the width that the number beside it leaves over.
  meter->fill = ui::Meter(ui::Column(meterCard).Grow());
  meter->valueText = ui::Text(meterCard, theme::kStrong).OneLine();
  // The summary is the one shown at first. The meter's component is on this same object, so the
  // card has to be switched on again for the meter to be seen.
  meterCard->GetGameObject()->SetActive(false);
  adapter->meterPanel = meter;
  return adapter;
}

ui::Widget<GearInfoAdapter> BuildGearInfoAdapter(ui::Parent parent) {
  // The holder keeps a fixed size while the card moves within it, so the widgets around the panel
  // stay put as it opens and closes.
  const auto holder = ui::Empty(parent, "Gear info").Size(kGearPanelWidth, kGearPanelHeight);
  const auto adapter = With<GearInfoAdapter>(holder);
  const auto card = ui::Card(holder, "Gear card").Fill();
  adapter->panel = BuildGearInfoPanel(card);
  const Ref<CanvasGroup> fader = card.Fader();
  // This covers the time before the animator first runs; without it the card could be seen for a
  // moment before the closed state hides it.
  fader->SetAlpha(0);

  const Ref<Animator> animator = adapter->animator = With<Animator>(holder);
  const Ref<RectTransform> body = card.Frame();
  // Each track has a single key at 0, so this clip holds the card clear and offset by 24 units.
  // The slide itself is keyed in the open clip alone, which starts from these same values.
  animator->AddState(
      kGearClosed,
      AnimationClip(kGearSlideSeconds).Alpha(fader, {{0, 0}}).AnchoredPosition(body, {{0, {0, kGearPanelDrop}}}));
  animator->AddState(kGearOpen, AnimationClip(kGearSlideSeconds)
                                    .Alpha(fader, {{0, 0}, {kGearSlideSeconds, 1}})
                                    .AnchoredPosition(body, {{0, {0, kGearPanelDrop}}, {kGearSlideSeconds, {0, 0}}}));
  // Both transitions read one flag with opposite values, so the flag alone decides the state and
  // there is no trigger to reset.
  animator->AddTransition(kGearClosed, kGearOpen, When::Bool(GearInfoAdapter::kInfoShownFlag, true));
  animator->AddTransition(kGearOpen, kGearClosed, When::Bool(GearInfoAdapter::kInfoShownFlag, false));
  return adapter;
}

ui::Widget<GearInfoRelay> BuildGearInfoRelay(ui::Parent parent, Ref<GearInfoAdapter> target) {
  const auto relay = With<GearInfoRelay>(ui::Empty(parent, "Gear relay"));
  relay->panel = target;
  return relay;
}

namespace {

/// Shows each prop with content of the catalogue, and buttons that drive them.
class ScenePropsPage final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  Routine LoadAndShow() {
    // Show must not run before the library has loaded, so the page stays empty until this wait is
    // over.
    co_yield LoadAssetLibrary();
    BuildThenWake({this, &ScenePropsPage::Show});
  }

  void Show() {
    const Ref<Transform> page = GetTransform();
    // The managers come first because ShowSlots asks for RelicInventory::Instance() while the page
    // is still being built.
    BuildRunManagers(ui::Empty(page, "Run").At(ui::Anchor::Center));
    const auto left = ui::Column(page).Gap(theme::kGap);
    ShowSlots(ui::Panel(left, "Relics").Gap(theme::kGap));
    ShowGoalProps(ui::Panel(left, "Goals").Gap(theme::kGap));
    const auto right = ui::Panel(page, "Dice and gear").Width(560).Gap(theme::kGap);
    ShowDieDetail(right);
    ShowGear(right);
  }

  /// The driver clears its props as it starts, so the goals go on a frame later.
  void ShowGoalProps(ui::Widget<Image> panel) {
    const auto row = ui::Row(panel).Gap(theme::kGap).AlignY(Align::Start);
    const Ref<GameEventAnimator> driver = BuildGameEventAnimator(row);
    const auto buttons = ui::Column(row).Gap(theme::kGap);
    ui::IconButton(buttons, Glyph::Trophy, ui::Look::Secondary)->SetClickHandler({driver, [driver] {
                                                                                    driver->Celebrate();
                                                                                  }});
    // This button raises the hub's signal and does not call the driver, so it takes the path of a
    // real event. The other two call the driver directly.
    ui::IconButton(buttons, Glyph::Exclaim, ui::Look::Secondary)
        ->SetClickHandler({driver, [] { AuxEventHub::Instance()->signal1.Raise(); }});
    ui::IconButton(buttons, Glyph::Sleep, ui::Look::Secondary)->SetClickHandler({driver, [driver] {
                                                                                   driver->PlayIdle();
                                                                                 }});
    StartCoroutine(ShowGoals(driver));
  }

  // The driver is taken by value, so the coroutine keeps its own reference after ShowGoalProps has
  // returned.
  static Routine ShowGoals(Ref<GameEventAnimator> driver) {
    co_yield Wait::NextFrame();
    const auto goals = ModifierTable::definitions.Rows().Where([](Ref<ModifierDefinition> row) { return row->goal; });
    // With fewer than two goals in the table, the props are left as the driver cleared them.
    if (goals.Count() < 2) co_return;
    driver->goalProp->Show(ModifierFactory::Create(goals[0]));
    driver->secondaryProp->Show(ModifierFactory::Create(goals[1]));
    // The third prop takes the last goal: of five goals the props show entries 0, 1 and 4. With
    // just two, it shows the same goal as the second prop, in a modifier of its own.
    driver->thirdProp->GetComponent<GoalProp>()->Show(ModifierFactory::Create(goals[goals.Count() - 1]));
  }

  void ShowSlots(ui::Widget<Image> panel) {
    const auto row = ui::Row(panel).Gap(theme::kGap).AlignY(Align::Start);
    for (int tier = 1; tier <= kTiers; ++tier) {
      const auto& rows = RelicTable::relics.Rows();
      const auto found = std::ranges::find_if(rows, [tier](const auto& row) { return row->tier == tier; });
      // The first relic of the tier in table order is taken. A tier without relics gets no slot,
      // so the row may be shorter, and without a relic of tier 3 no slot is shown as unavailable.
      if (found == rows.end()) continue;
      const Ref<ItemSlotProp> slot = BuildItemSlotProp(row);
      slot->Colorize();
      // The run's managers outlive the page, so a page shown again finds its relics already held.
      const auto relics = RelicInventory::Instance();
      const Ref<Relic> held = relics->FindHeld((*found)->key);
      slot->Bind(held ? held : relics->Add((*found)->key, true));
      // The item is read at the click and not captured here, so the handler follows the slot if
      // another relic is bound to it later.
      slot->onClick = {slot, [slot] { slot->PlayTrigger(slot->Item()); }};
      // The last one stands for a relic that the player cannot have now.
      if (tier == kTiers) slot->SetAvailable(slot->Item(), false);
    }
    // One more slot, with nothing bound to it, shows how the stand looks when empty.
    const Ref<ItemSlotProp> empty = BuildItemSlotProp(row);
    empty->Colorize();
    empty->Clear();
  }

  void ShowDieDetail(ui::Widget<Image> panel) {
    const Ref<DieDetailAdapter> detail = BuildDieDetailAdapter(panel);
    const Ref<Die> die = ui::Empty(panel, "Die").Add<Die>();
    // Only the definition is given, and the other bind data keep their defaults. The die is bound
    // before the adapter is asked to show it.
    die->Bind({.definition = DieCatalogue::definitions.Rows().First()});
    detail->ShowDie(die);
    detail->SetDetail(4);
    const auto buttons = ui::Row(panel).Gap(theme::kGap);
    ui::TextButton(buttons, "ScenePropsShowDie", ui::Look::Secondary)->SetClickHandler({detail, [detail, die] {
                                                                                          detail->ShowDie(die);
                                                                                        }});
    // The two buttons switch the shared place between portrait and meter. On a meter out of
    // twenty, 13 is a fill of 65 percent.
    ui::TextButton(buttons, "ScenePropsShowMeter", ui::Look::Secondary)->SetClickHandler({detail, [detail] {
                                                                                            detail->ShowMeter(13);
                                                                                          }});
  }

  void ShowGear(ui::Widget<Image> panel) {
    const Ref<GearInfoAdapter> info = BuildGearInfoAdapter(panel);
    const Ref<GearInfoRelay> relay = BuildGearInfoRelay(panel, info);
    // A gear of no run: adding one to the inventory would need a save.
    const Ref<GearDefinition> row = GearTable::definitions.Rows().First();
    const Ref<Gear> gear = GearFactory::Create(row);
    // The definition is set before the relay and the adapter receive the gear, so both are handed
    // a gear that already has its row.
    gear->definition = row;
    relay->Show(gear);
    info->SetSource(gear);
    info->SetInfoShown(true);
    // The handler captures the page for the sake of gearShown, so the page must live as long as
    // the button, which stands under it.
    ui::TextButton(panel, "ScenePropsToggleGear", ui::Look::Secondary)->SetClickHandler({info, [info, this] {
                                                                                           gearShown = !gearShown;
                                                                                           info->SetInfoShown(
                                                                                               gearShown);
                                                                                         }});
  }

  // It must start with the value that ShowGear passes to SetInfoShown. If the two differed, the
  // first click would ask for the state that the panel is already in and seem to do nothing.
  bool gearShown = true;
};

}  // namespace

// The call only adds the component; the props appear later, once its Start has run and the assets
// have loaded.
void BuildScenePropsPage(ui::Widget<> page) { page.Add<ScenePropsPage>(); }

}  // namespace pebblor
