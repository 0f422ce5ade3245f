/*
 * Builds small HUD props that are reached through adapters, a die panel that opens on request, and
 * a gallery column that tries out some of them. An adapter is put on the same element as the panel
 * that it points to, and the builder returns the adapter, so a caller need not know the panel. The
 * die panel works by events instead: buttons raise requests on the dice inventory, and no button
 * calls the panel.
 */
#include "scenes/shops/adapter_props.h"

#include "engine/scene/transform.h"
#include "runlogic/board/die/die.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/presentation/props/die_request_panel.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/count_panel.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/events/event_screens.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr int kSampleCount = 3;

}  // namespace

ui::Widget<ClosablePanelAdapter> BuildClosableCount(ui::Parent parent) {
  const auto chip = ui::Chip(parent).Named("Closable count").Gap(theme::kSmallGap);
  const auto box = With<CountPanel>(chip);
  box->countLabel = ui::Text(chip, theme::kStrong).OneLine();
  box->closeButton = ui::IconButton(chip, Glyph::Cross);
  const auto adapter = With<ClosablePanelAdapter>(chip);
  adapter->panel = box;
  return adapter;
}

ui::Widget<OfferHeaderAdapter> BuildOfferHeader(ui::Parent parent) {
  const auto header = BuildEventGroupPanel(parent);
  const auto adapter = With<OfferHeaderAdapter>(header);
  adapter->panel = header;
  return adapter;
}

ui::Widget<OfferPanelAdapter> BuildOfferPanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto offers = BuildEventPlacePanel(parent, tooltips);
  const auto adapter = With<OfferPanelAdapter>(offers);
  adapter->panel = offers;
  return adapter;
}

ui::Widget<CharacterSlotAdapter> BuildCharacterSlotAdapter(ui::Parent parent) {
  const auto place = ui::Empty(parent, "Character slot");
  const auto slot = place.Add<CharacterSlot>();
  // The slot's anchor is the place itself, so moving or scaling the place moves or scales the
  // anchor too.
  slot->anchor = place->GetTransform();
  const auto adapter = With<CharacterSlotAdapter>(place);
  adapter->panel = slot;
  return adapter;
}

ui::Widget<DieRequestPanel> BuildDieRequestPanel(ui::Parent parent) {
  const auto holder = ui::Column(parent, "Die request");
  const auto panel = With<DieRequestPanel>(holder);
  const auto card = ui::Card(holder, "Body").Gap(theme::kSmallGap);
  panel->body = With<UiPanel>(card);
  const auto top = ui::Row(card).Gap(theme::kGap);
  const auto linked = With<LinkedIconTitlePanel>(ui::Row(top).Grow());
  linked->icon = ui::Icon(linked, theme::kLargeIcon);
  linked->title = ui::Text(linked, theme::kStrong).OneLine();
  panel->diePanel = linked;
  // The cross does not hide the panel itself. It raises the inventory's close request, so whatever
  // listens there learns of the closing.
  ui::IconButton(top, Glyph::Cross)->SetClickHandler({panel.Get(), [] {
                                                        DiceInventory::Instance()->closeRequest.Raise();
                                                      }});
  // The class label's row lies inside the extra panel's row, so hiding the outer row hides icon
  // and text together.
  const auto extra = With<DieRequestExtraPanel>(ui::Row(card));
  const auto label = With<DieClassLabel>(ui::Row(extra).Gap(theme::kSmallGap));
  label->icon = ui::Icon(label, theme::kSmallIcon);
  label->label = ui::Text(label, theme::kCaption).OneLine();
  extra->classLabel = label;
  panel->extraPanel = extra;
  return panel;
}

void BuildAdapterColumn(ui::Parent page, Ref<Die> die) {
  const auto column = ui::Column(page, "Adapters").Gap(theme::kGap);
  const Ref<ClosablePanelAdapter> closable = BuildClosableCount(column);
  closable->ShowCount(kSampleCount);
  // Closing the box shows a count one higher in its place.
  closable->SetClosedHandler({closable, [closable] {
                                closable->SetVisible(true);
                                // The first close turns the count from 3 to 4. Later closes ask
                                // for 4 again, as the number is fixed and not counted up.
                                closable->ShowCount(kSampleCount + 1);
                              }});

  BuildCharacterSlotAdapter(column);

  // The returned panel is not kept: the button below reaches it only through the inventory's
  // events.
  BuildDieRequestPanel(column);
  ui::TextButton(column, "DieRequestAsk", ui::Look::Secondary)
      ->SetClickHandler({die, [die] {
                           // One press raises both requests for the same die, first to show it and
                           // then to refresh it.
                           DiceInventory::Instance()->showRequest.Raise(die);
                           DiceInventory::Instance()->refreshRequest.Raise(die);
                         }});
}

}  // namespace pebblor
