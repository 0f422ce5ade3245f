/*
 * Turns reported events into rows for dice, gear, relics and consumables. Each Show looks up the
 * definition by the event's id, returns false without touching the row when there is none, and
 * otherwise calls Setup. Setup stores the definition, fills in the picture and words, and ends in
 * the shared ShowKind, which colours the row and picks its marker. The consumable row also reports
 * its focus through onPointed, so that handler must be set before the row can be selected.
 */
#include "runlogic/ui/screens/report/outcome_event_entries.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/effects/effect_helpers.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {
namespace {

using enum OutcomeEventCode;

// A Geode's change is its one upgrade, so it reads as good news like any other.
bool IsGoodNews(OutcomeEventCode kind) {
  return kind == Gained || kind == Upgraded || kind == Evolved || kind == Transformed || kind == Recruited;
}

bool IsBadNews(OutcomeEventCode kind) { return kind == Lost || kind == Skipped; }

}  // namespace

// Narrower than good news: Gained and Recruited bring something new, so they do not count as
// growth.
bool IsGrowth(OutcomeEventCode kind) { return kind == Upgraded || kind == Evolved || kind == Transformed; }

void EventKindBadge::ShowKind(OutcomeEventCode kind) {
  // The kinds are split so that at most one marker is on: Recruited shares the gained marker and
  // Evolved the upgraded one. Each marker is set on every call, which clears whatever the badge
  // showed before.
  gainedMarker->SetActive(kind == Gained || kind == Recruited);
  lostMarker->SetActive(kind == Lost);
  skippedMarker->SetActive(kind == Skipped);
  upgradedMarker->SetActive(kind == Upgraded || kind == Evolved);
  transformedMarker->SetActive(kind == Transformed);
}

void OutcomeEventEntry::ShowKind(OutcomeEventCode shown, const List<Ref<TextLabel>>& texts) {
  kind = shown;
  // A kind that is neither good nor bad news leaves the frame and the texts in the colours they
  // had.
  if (IsGoodNews(kind) || IsBadNews(kind)) ShowColours(IsGoodNews(kind), texts);
  kindBadge->ShowKind(kind);
}

void OutcomeEventEntry::ShowColours(bool good, const List<Ref<TextLabel>>& texts) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  frame->color = good ? palette->positiveColor : palette->negativeColor;
  for (const Ref<TextLabel> text : texts) text->color = good ? palette->positiveTextColor : palette->negativeTextColor;
}

bool DieEventEntry::Show(const ReportedEvent& event) {
  const Ref<DieDefinition> die = DieCatalogue::GetByName(event.id);
  if (!die) return false;
  Setup(die, event.kind);
  return true;
}

void DieEventEntry::Setup(Ref<DieDefinition> die, OutcomeEventCode shown) {
  definition = die;
  portrait->sprite = PictureOf(die);
  titleText->SetText(die->title);
  ShowKind(shown, {titleText});
}

bool GearEventEntry::Show(const ReportedEvent& event) {
  const Ref<GearDefinition> gear = GearTable::Get(event.id);
  if (!gear) return false;
  // A die id that finds no die is not a failure: the row shows the gear alone, with the holder's
  // text empty.
  if (const Ref<DieDefinition> die = DieCatalogue::GetByName(event.dieId)) {
    SetupWithDie(gear, die, event.kind);
  } else {
    Setup(gear, event.kind);
  }
  return true;
}

void GearEventEntry::Setup(Ref<GearDefinition> gear, OutcomeEventCode shown) {
  definition = gear;
  // Clears the holder so that a row used again does not keep the previous gear's die.
  holder = nullptr;
  icon->sprite = PictureOf(gear);
  nameText->SetText(gear->title);
  holderText->SetText({});
  ShowKind(shown, {nameText, holderText});
}

void GearEventEntry::SetupWithDie(Ref<GearDefinition> gear, Ref<DieDefinition> die, OutcomeEventCode shown) {
  // Has to come first, since Setup empties the holder and its text.
  Setup(gear, shown);
  holder = die;
  // A null die gives the no-holder wording, while plain Setup leaves the text blank.
  holderText->SetText(die ? die->title : std::string(kNoHolder));
}

void GearEventEntry::SetupFromHeld(Ref<Gear> gear, OutcomeEventCode shown) {
  // Gear that no die wears has a null owner, which is passed on as a null die and ends as the
  // no-holder wording.
  const Ref<Die> wearer = gear->owner;
  SetupWithDie(gear->definition, wearer ? wearer->definition : nullptr, shown);
}

bool RelicEventEntry::Show(const ReportedEvent& event) {
  const Ref<RelicDefinition> relic = RelicTable::relics.FirstWith(&RelicDefinition::id, event.id);
  if (!relic) return false;
  Setup(relic, event.kind);
  return true;
}

void RelicEventEntry::Setup(Ref<RelicDefinition> relic, OutcomeEventCode shown) {
  definition = relic;
  icon->Show(relic);
  List<Ref<TextLabel>> texts;
  // The name label is optional; without it the list stays empty and only the frame takes the
  // colour.
  if (nameText) {
    nameText->SetText(relic->title);
    texts.Add(nameText);
  }
  ShowKind(shown, texts);
}

void RelicEventEntry::HideMarkers() {
  icon->HideExtras();
  FocusEntry::HideMarkers();
}

bool ConsumableEventEntry::Show(const ReportedEvent& event) {
  const auto consumable = ConsumableTable::consumables.FirstWith(&ConsumableDefinition::id, event.id);
  if (!consumable) return false;
  Setup(consumable, event.count, event.kind);
  return true;
}

void ConsumableEventEntry::Setup(Ref<ConsumableDefinition> consumable, int count, OutcomeEventCode shown) {
  definition = consumable;
  icon->sprite = PictureOf(consumable);
  nameText->SetText(consumable->title);
  // A single consumable shows no number: a count of 1 hides the label, while a count of 3 shows it
  // as 3.
  countText->SetEnabled(count > 1);
  countText->SetText(std::to_string(count));
  ShowKind(shown, {nameText, countText});
}

void ConsumableEventEntry::SetSelected(bool focused) {
  OutcomeEventEntry::SetSelected(focused);
  // Sent when the focus leaves as well, because the report panel needs the false to take the
  // potion's note down.
  onPointed(this, focused);
}

}  // namespace pebblor
