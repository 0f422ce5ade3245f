/*
 * Fills the cards that explain one gear or one relic, and keeps the tooltip stack of each card in
 * step with its description. On the gear card a show method first resets everything, then Fill
 * writes texts, picture and tooltips from a definition; a list takes the way through ShowPage,
 * which keeps index inside entries. The relic card has no pages and is filled directly by Show.
 * Init has to come first on both cards, since it connects the description to the stack.
 */
#include "runlogic/ui/screens/rewards/item_detail_panels.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"

namespace pebblor {

void GearDetailPanel::Init() {
  tooltipStack->Init();
  BindTooltipStack();
  if (previousButton) previousButton->SetClickHandler({this, &GearDetailPanel::Previous});
  if (nextButton) nextButton->SetClickHandler({this, &GearDetailPanel::Next});
}

void GearDetailPanel::BindTooltipStack() { description->SetHandlers(nullptr, tooltipStack->ChangedHandler()); }

void GearDetailPanel::ShowDefinition(Ref<GearDefinition> gear) {
  Reset();
  // Reset has run by now, so a card that is switched off also drops its old list and texts.
  if (!gear) return SetActiveIfChanged(false);
  Fill(gear);
}

void GearDetailPanel::ShowGear(Ref<Gear> gear) {
  Reset();
  if (!gear) return SetActiveIfChanged(false);
  Fill(gear->definition, gear);
}

void GearDetailPanel::ShowList(const List<Ref<GearDefinition>>& list) {
  Reset();
  entries = list;
  // For an empty list this returns at once, and the card stays blank as Reset left it.
  ShowPage(0);
  SetActiveIfChanged(!entries.IsEmpty());
}

void GearDetailPanel::ShowPage(int page) {
  // Previous and Next ask without checking: on the first of three pages Previous asks for -1, on
  // the last Next asks for 3. Both end here, with index and card unchanged.
  if (page < 0 || page >= entries.Count()) return;
  index = page;
  Fill(entries[index]);
  UpdatePageButtons();
}

void GearDetailPanel::UpdatePageButtons() {
  if (!previousButton || !nextButton) return;
  // With three entries, index 0 shows only the next button, 1 shows both and 2 only the previous
  // one. With no entries both tests fail (0 > 0 and 0 < -1), so both buttons go.
  previousButton->SetActiveIfChanged(index > 0);
  nextButton->SetActiveIfChanged(index < entries.Count() - 1);
}

// The row gives title, text and picture; a gear, where there is one, adds its status text and its
// own keywords.
void GearDetailPanel::Fill(Ref<GearDefinition> row, Ref<Gear> gear) {
  ShowText(title, row->title);
  tooltipStack->Clear();
  tooltipStack->SetPinned(true);
  description->SetTextEnabled(true);
  description->SetText(gear ? row->GetDescription() + gear->StatusText() : row->GetDescription());
  if (gear) description->InsertKeywords(gear->GetKeywords(), -1);
  ShowPicture(icon, PictureOf(row));
  tooltipStack->Refresh();
  // The card stands at the side of the screen, which leaves no room for the notes beside it.
  tooltipStack->StandBeside(GetRectTransform(), KeywordTooltipStack::Side::Under);
}

void GearDetailPanel::Reset() {
  entries.Clear();
  index = 0;
  // A single piece shown after a list has no pages, so the buttons of the list go with it.
  UpdatePageButtons();
  title->SetEnabled(false);
  description->SetTextEnabled(false);
  icon->SetEnabled(false);
  ClearTooltips();
}

void GearDetailPanel::ClearTooltips() { tooltipStack->Reset(); }

void RelicDetailPanel::Init() {
  icon->HideExtras();
  BindTooltipStack();
}

void RelicDetailPanel::BindTooltipStack() { description->SetHandlers(nullptr, tooltipStack->ChangedHandler()); }

void RelicDetailPanel::Show(Ref<RelicDefinition> relic) {
  Clear();
  if (!relic) return SetActiveIfChanged(false);
  tooltipStack->SetPinned(true);
  icon->Show(relic);
  title->SetText(relic->title);
  description->SetText(relic->description);
  tooltipStack->Refresh();
  // The card stands at the side of the screen, which leaves no room for the notes beside it.
  tooltipStack->StandBeside(GetRectTransform(), KeywordTooltipStack::Side::Under);
}

// Title and description keep their old words here. Show then either overwrites both or switches
// the card off.
void RelicDetailPanel::Clear() {
  icon->Hide();
  ClearTooltips();
}

void RelicDetailPanel::ClearTooltips() { tooltipStack->Reset(); }

}  // namespace pebblor
