/*
 * Assembles the hub's top-level screens from the shared widgets and the step builders of the
 * neighbouring headers. Each builder makes a layer over its parent, puts the owning component on
 * it, and stores the parts in that component's fields. Panels that wait for their turn are built
 * hidden, while the two screens around them stay active and empty. Within a layer the order of
 * building matters, as later children lie over earlier ones.
 */
#include "scenes/hub/hub_screens.h"

#include "engine/scene/game_object.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/hub/scene_exit_panel.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/relics/relic_reward_screen.h"
#include "runlogic/ui/screens/relics/relic_swap_panel.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/hub_widgets.h"
#include "scenes/hub/report_page.h"
#include "scenes/hub/result_pages.h"
#include "scenes/hub/reward_steps.h"

namespace pebblor {
namespace {

// The steps share one hidden layer, so it has to be shown before a step can be seen. The tooltips
// are built last to lie over them.
Ref<HubPanel> BuildHubPanel(ui::Parent screen) {
  const auto hub = With<HubPanel>(ui::Layer(screen, "Steps").Hidden());
  hub->seededChoice = BuildSeededChoice(hub);
  hub->dieRecruit = BuildDieRecruit(hub);
  hub->gearReveal = BuildGearReveal(hub);
  hub->relicStep = BuildRelicStep(hub);
  hub->report = BuildCommandReport(hub);
  hub->tooltips = BuildHubTooltips(hub);
  return hub;
}

/// A relic card that lies on its side, for a column of them.
Ref<RelicOfferCard> BuildHeldRelicCard(ui::Parent column) {
  const auto card = With<RelicOfferCard>(ui::RowCard(column, "Held relic").MinHeight(150));
  card->icon = BuildRelicIcon(card);
  const auto texts = ui::Column(card).Gap(0).Grow();
  card->title = ui::Text(texts, theme::kStrong);
  card->description = ui::RuleText(texts).FontSize(23);
  card->veil = ui::Veil(card);
  ui::Hoverable(card);
  return card;
}

// The found relic stands at the left and the held ones at the right, with one card for each place
// in the inventory, so `ownedSlots` has `kCapacity` entries whether or not the places are taken.
Ref<RelicSwapPanel> BuildRelicSwap(ui::Parent screen) {
  const auto panel = With<RelicSwapPanel>(ui::Layer(screen, "Relic swap").Hidden());
  const auto page = BuildHubPage(panel, "RelicSwapTitle");
  // `BuildHubPage` returns its page hidden. Here the layer around it does the hiding, so the page
  // is switched on at once; otherwise it would stay out of sight when the layer is shown.
  page->GetGameObject()->SetActive(true);
  ui::Label(page, "RelicSwapHint").OneLine().Outlined();
  const auto sides = ui::Row(page).Gap(theme::kLargeGap).AlignY(Align::Start);

  const auto found = ui::Column(sides, "Found").Gap(theme::kSmallGap);
  ui::Label(found, "RelicSwapNew", theme::kAccent).Centered();
  const auto offered = BuildRelicOfferCard(found);
  // `BuildRelicOfferCard` adds no hover response itself, so the same card stays still in the relic
  // bar and reacts here.
  ui::Hoverable(offered);
  panel->offeredSlot = offered;
  const auto held = ui::Column(sides, "Held").Width(600).Gap(theme::kSmallGap);
  ui::Label(held, "RelicSwapHeld", theme::kAccent).Centered();
  for (int i = 0; i < RelicInventory::kCapacity; ++i) panel->ownedSlots.Add(BuildHeldRelicCard(held));

  const PromptedButton confirm = BuildPromptedButton(BuildButtonRow(page), {}, InputActionId::Confirm);
  panel->confirmButton = confirm.button;
  panel->prompt = confirm.prompt;
  panel->promptLabel = confirm.button->label;
  // Goes on the page, not on the layer, so the pop scales and fades just the page.
  panel->animator = AddEntrance(page);
  panel->tooltipStack = BuildHubTooltips(panel);
  return panel;
}

}  // namespace

// The field names do not match the builders' names: `rewardPanel` holds the run's result and
// `resultPanel` the story popup. The exit panel comes last and so lies over the others.
Ref<HubScreen> BuildHubScreen(ui::Parent canvas) {
  const auto screen = With<HubScreen>(ui::Layer(canvas, "Hub screen"));
  screen->hubPanel = BuildHubPanel(screen);
  screen->rewardPanel = BuildRunResult(screen);
  screen->resultPanel = BuildStoryPopup(screen);
  screen->exitPanel = BuildSceneExitPanel(screen);
  return screen;
}

Ref<RelicRewardScreen> BuildRelicRewardScreen(ui::Parent canvas) {
  const auto screen = With<RelicRewardScreen>(ui::Layer(canvas, "Relic reward screen"));
  screen->panel = BuildRelicSwap(screen);
  return screen;
}

Ref<RelicBarPanel> BuildRelicBar(ui::Parent canvas) {
  const auto bar = With<RelicBarPanel>(ui::Layer(canvas, "Relic bar").Hidden());
  ui::Backdrop(bar);
  const auto panel = ui::DarkPanel(bar).MinWidth(600).Pad(theme::kLargeGap).At(ui::Anchor::Center);
  ui::Label(panel, "RelicBarTitle", theme::kTitle).Centered().OneLine();
  ui::Label(panel, "RelicBarHint", theme::kCaption).Centered().OneLine();
  // Hidden at first, while the cards below are built visible and in full number; the note and the
  // cards have to be switched to suit what the run holds.
  bar->emptyNote = Ref<GameObject>(ui::Label(panel, "RelicBarEmpty").Centered().OneLine().Hidden());
  const auto cards = ui::Row(panel, "Cards").Centered();
  for (int i = 0; i < RelicInventory::kCapacity; ++i) bar->cards.Add(BuildRelicOfferCard(cards));
  const PromptedButton close = BuildPromptedButton(BuildButtonRow(panel), "RelicBarClose", InputActionId::Cancel);
  bar->closeButton = close.button;
  bar->prompt = close.prompt;
  bar->tooltipStack = BuildHubTooltips(bar);
  return bar;
}

// Called by `BuildHubScreen` above and open to other owners through the header. Its backdrop is
// made before the button, which has to lie on top of it to take clicks.
Ref<SceneExitPanel> BuildSceneExitPanel(ui::Parent canvas) {
  const auto panel = With<SceneExitPanel>(ui::Layer(canvas, "Exit").Hidden());
  ui::Backdrop(panel);
  const PromptedButton leave =
      BuildPromptedButton(BuildButtonRow(panel).At(ui::Anchor::Center), "ResultToTitle", InputActionId::Confirm);
  panel->exitButton = leave.button;
  panel->exitPrompt = leave.prompt;
  return panel;
}

}  // namespace pebblor
