#include "scenes/shops/adapter_props.h"

#include "engine/scene/transform.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/small/count_panel.h"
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
  slot->anchor = place->GetTransform();
  const auto adapter = With<CharacterSlotAdapter>(place);
  adapter->panel = slot;
  return adapter;
}

void BuildAdapterColumn(ui::Parent page) {
  const auto column = ui::Column(page, "Adapters").Gap(theme::kGap);
  const Ref<ClosablePanelAdapter> closable = BuildClosableCount(column);
  closable->ShowCount(kSampleCount);
  // Closing the box shows a count one higher in its place.
  closable->SetClosedHandler({closable, [closable] {
                                closable->SetVisible(true);
                                closable->ShowCount(kSampleCount + 1);
                              }});

  BuildCharacterSlotAdapter(column);
}

}  // namespace pebblor
