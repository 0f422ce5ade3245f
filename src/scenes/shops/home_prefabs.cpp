#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/screens/home/consumable_use_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/relics/relic_row_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

/// The four places of a row take the panel's width, so that a die's card has room between its corner marks for the
/// longest names, such as Weathervane, in the type of the others: narrower cards shrank them.
constexpr Vec2 kSlotSize{280, 190};
/// More than any die has upgrade options.
constexpr int kMarkers = 3;
constexpr float kMarkerSize = 22;
constexpr float kItemSlotSize = 96;
/// What the upgrade marks under a die's card stand for.
constexpr std::string_view kUpgradeMarksNoteKey = "UpgradeMarksNote";

ui::Widget<LineupDieSlot> BuildLineupSlot(ui::Parent grid) {
  const auto place = ui::Empty(grid, "Party place").Size(kSlotSize);
  const auto slot = With<LineupDieSlot>(place);
  ui::Well(place, "Free place").Fill();
  // The card stands at its top edge, so that the party lesson's arrow, which comes from below, points into it.
  constexpr Vec2 kTopEdge{0.5f, 1};
  slot->card = BuildDieSummaryCard(place).Fill().Pivot(kTopEdge);
  const auto markers = ui::Row(place, "Upgrade options").Gap(4).At(ui::Anchor::Bottom, {0, -kMarkerSize / 2});
  for (int i = 0; i < kMarkers; ++i) {
    const auto marker = ui::Icon(markers, kMarkerSize, Glyph::Dot);
    slot->markers.Add(marker->GetTransform());
    slot->markerRenderers.Add(marker.Get());
  }
  // The dots say the same as the card's numbered marks, and so does their note.
  slot->markersNote = ui::HoverNote(markers, kUpgradeMarksNoteKey);
  const auto locked = ui::Box(place, theme::kNight.WithAlpha(0.55f)).Fill().Named("Locked");
  ui::Icon(locked, theme::kLargeIcon, Glyph::Lock).Colored(theme::kMist).At(ui::Anchor::Center);
  slot->lockedMarker = locked.Hidden();
  return slot;
}

ui::Widget<ConsumableUseSlot> BuildUseSlot(ui::Parent row) {
  const auto hold = ui::HoldToConfirm(row, {}, ui::Look::Secondary).Size(kItemSlotSize, kItemSlotSize);
  const auto slot = With<ConsumableUseSlot>(hold);
  slot->holdButton = hold;
  // The panel's caption asks for the hold, so that an empty place shows nothing that could be held.
  hold->hint->SetActive(false);
  hold->hint = nullptr;
  slot->icon = ui::Icon(hold, theme::kIcon).At(ui::Anchor::Center);
  slot->marker = ui::FocusRing(hold);
  const auto lock = ui::Box(hold, theme::kNight.WithAlpha(0.6f)).Fill().Named("Locked");
  ui::Icon(lock, theme::kIcon, Glyph::Lock).Colored(theme::kMist).At(ui::Anchor::Center);
  slot->lockMarker = lock.Hidden();
  // Out on the slot's lower right corner, clear of the potion: the slot's margin round it is narrower than a prompt.
  constexpr float kOutOfTheCorner = -(ui::kPromptSize - (kItemSlotSize - theme::kIcon) / 2);
  slot->prompt = ui::Prompt(hold, InputActionId::Submit).At(ui::Anchor::BottomRight, Vec2(kOutOfTheCorner));
  return slot;
}

ui::Widget<ConsumableUsePanel> BuildUsePanel(ui::Parent parent) {
  const auto panel = With<ConsumableUsePanel>(ui::Column(parent, "Consumables").Gap(theme::kSmallGap));
  const auto row = ui::Row(panel).Gap(theme::kGap);
  ui::Icon(row, theme::kSmallIcon, Glyph::Potion);
  for (int i = 0; i < GameManager::kExtendedSlotCount; ++i) panel->slots.Add(BuildUseSlot(row));
  panel->titleText = ui::Text(row, theme::kStrong).OneLine();
  ui::Label(panel, "HomeConsumableHint", theme::kCaption).OneLine();
  return panel;
}

}  // namespace

Ref<HudHomeScreen> BuildHomeScreen(ui::Parent canvas) {
  const auto screen = With<HudHomeScreen>(ui::Layer(canvas, "Home screen"));
  const auto body = PanelBesideOverlay(screen, "Home");
  screen->content = body->GetGameObject();
  BuildHeading(body, Glyph::Home, "HomeTitle", "HomeHelp");

  const auto grid = ui::Grid(body, PartyLineupPanel::kColumns, kSlotSize).Centered();
  const auto dice = With<PartyLineupPanel>(grid);
  for (int i = 0; i < kPartyPlaces; ++i) dice->slots.Add(BuildLineupSlot(grid));
  screen->dicePanel = dice;

  const auto lower = ui::Row(body, "Belongings").Gap(theme::kLargeGap).AlignY(Align::Start);
  screen->relicPanel = BuildRelicRow(lower);
  const auto items = BuildUsePanel(lower);
  const auto adapter = With<ConsumableBarAdapter>(items);
  adapter->panel = items;
  screen->itemPanel = adapter;
  return screen;
}

}  // namespace pebblor
