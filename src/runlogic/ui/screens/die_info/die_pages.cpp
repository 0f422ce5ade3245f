/*
 * Fills the popup's two pages from a die or from a bare definition. Both pages write the
 * definition's texts and picture first and then add what depends on the die: its keywords, class
 * markers and upgrades. The detail page also gathers its entries into a selection group, which the
 * overlay moves through in list mode.
 */
#include "runlogic/ui/screens/die_info/die_pages.h"

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/upgrade_track_panel.h"

namespace pebblor {

void DieDetailPanel::Init() {
  contents->Init();
  selection = NewSelectionGroup({.horizontal = false, .secondFlag = false, .wrap = false});
  if (classKeywords) classKeywords->HideContainer();
  if (extraKeywords) extraKeywords->HideContainer();
}

void DieDetailPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  contents->BindKeywordHandlers(tooltip, changed);
  if (classKeywords) classKeywords->SetHandlers(tooltip, changed);
  if (extraKeywords) extraKeywords->SetHandlers(tooltip, changed);
}

void DieDetailPanel::ShowName(Ref<DieDefinition> definition) {
  // The name that players read is the title: the row's name column picks the die's class and is never shown.
  nameText->SetText(definition->title);
  if (subtitleText) subtitleText->SetText(definition->subtitle);
  icon->sprite = PictureOf(definition);
  // Hidden for every subject first; ShowDie turns it on again after this call if the gear slot is
  // closed, so the marker does not linger from the die before.
  ShowIfPresent(extraMarker, false);
}

void DieDetailPanel::ShowClass(Ref<Die> die) {
  // OfDie adds the pair keyword under the same test that enables the marker below, so the mark and
  // its explanation appear together.
  classKeywords->SetKeywords(die_keywords::OfDie(die));
  exclusiveMarker->SetEnabled(WouldPairGeodes(die));
  inheritedMarker->SetEnabled(ShowsInheritedClass(die));
  if (classIcon) classIcon->sprite = PictureOf(ShownClassOf(die));
}

void DieDetailPanel::ShowDie(Ref<Die> die) {
  // Focus is dropped before the group gets its new entries, while it still holds the ones that the
  // focus may rest on.
  DropFocus(selection);
  ShowName(die->definition);
  SelectionGroup::Items items;
  if (classKeywords) {
    ShowClass(die);
    items.Add(classKeywords);
  }
  // The order of adding is the order of the list: the class first, then the entries that the
  // contents return, and last the keywords for a closed gear slot.
  items.AddRange(contents->ShowDie(die));
  if (!die->flags.gearSlotOpen) {
    ShowIfPresent(extraMarker, true);
    if (extraKeywords) {
      items.Add(extraKeywords);
      extraKeywords->Refresh();
    }
  }
  selection->SetItems(items);
}

void DieDetailPanel::ShowRecord(Ref<DieDefinition> definition) {
  ShowName(definition);
  contents->ShowRecord(definition, /*hideTraitWhenNone=*/true);
  if (classKeywords) classKeywords->SetKeywords({die_keywords::OfClass(definition->dieClass)});
  if (extraKeywords) extraKeywords->Refresh();
  // A bare definition has no current kind or place in the party to compare, so both markers go
  // off, or they would stay as the last die left them.
  exclusiveMarker->SetEnabled(false);
  inheritedMarker->SetEnabled(false);
  if (classIcon) classIcon->sprite = PictureOf(definition->dieClass);
}

void DieDescriptionPanel::HideUpgradeTrack() { upgradeTrack->Hide(); }

void DieDescriptionPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  if (classKeywords) classKeywords->SetHandlers(tooltip, changed);
  if (moreKeywords) moreKeywords->SetHandlers(tooltip, changed);
  upgradeTrack->SetKeywordHandlers(tooltip, changed);
}

// Shared by dice and records, since these texts come from the definition alone; both descriptions
// have their tokens replaced before they are set.
void DieDescriptionPanel::ShowTexts(Ref<DieDefinition> definition) {
  descriptionLabel->SetText(GameUtils::ReplaceTextTokens(definition->description));
  nameLabel->SetText(definition->title);
  portrait->sprite = PictureOf(definition);
  extraLabel1->SetText(definition->subtitle);
  extraLabel2->SetText(GameUtils::ReplaceTextTokens(definition->extraDescription));
}

void DieDescriptionPanel::ShowDie(Ref<Die> die) {
  ShowTexts(die->definition);
  if (classKeywords) classKeywords->SetKeywords(die_keywords::OfDie(die));
  partyClassMarker->SetEnabled(WouldPairGeodes(die));
  if (moreKeywords) moreKeywords->Refresh();
  classChangedMarker->SetEnabled(ShowsInheritedClass(die));
  ShowPicture(classIcon, PictureOf(ShownClassOf(die)));
  upgradeTrack->ShowForDie(die);
}

void DieDescriptionPanel::ShowRecord(Ref<DieDefinition> definition) {
  ShowTexts(definition);
  // The class comes straight from the definition here, so there is no lost class to mark.
  classChangedMarker->SetEnabled(false);
  classIcon->sprite = PictureOf(definition->dieClass);
  upgradeTrack->ShowForDefinition(definition);
}

}  // namespace pebblor
