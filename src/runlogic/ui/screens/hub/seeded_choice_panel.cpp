/*
 * Offers a choice of reward in the hub: three cards are filled from a pool, one may be marked, and
 * the confirm button pays it out. Init wires the cards, button and tooltips and has to come before
 * Roll, which stores the visit, draws the candidates and clears the mark. A click or submit on a
 * card goes through its callback to Select, and SetChoice brings the widgets in line with the new
 * mark. Commit hands over the marked candidate and calls onDone.
 */
#include "runlogic/ui/screens/hub/seeded_choice_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {

void PartySlotCard::Show(ChoiceKind kind) {
  // ChoiceCard::Show comes here for whatever is neither relic nor gear, so a candidate of another
  // kind leaves the old texts in place.
  if (kind != ChoiceKind::PartySlot) return;
  title->SetText(GameUtils::ReplaceTextTokens(UiTextTable::Get(kTitleKey)->text));
  description->SetText(GameUtils::ReplaceTextTokens(UiTextTable::Get(kDescriptionKey)->text));
}

void ChoiceCard::Reset() {
  SetChosen(false);
  relicFace->icon->HideExtras();
}

void ChoiceCard::BindKeywordHandlers(Ref<KeywordTooltipStack> stack) {
  ExplainKeywordsIn(stack, relicFace->description);
  ExplainKeywordsIn(stack, gearFace->description);
  ExplainKeywordsIn(stack, partySlotFace->description);
}

void ChoiceCard::Show(const ChoiceCandidate& shown) {
  // Cards are filled again on each roll, so the face of the previous candidate has to go before
  // another is turned on.
  HideFaces();
  // Kept as a copy, because the argument is the result of a draw and need not outlive this call,
  // while SetSelected and Commit read the candidate later.
  candidate = shown;
  if (candidate.relic) {
    relicFace->Show(candidate.relic);
    relicFace->SetActiveIfChanged(true);
    CurrentSave()->itemRecords->MarkRelicSeen(candidate.relic);
  } else if (candidate.gear) {
    gearFace->ShowDefinition(candidate.gear);
    gearFace->SetActiveIfChanged(true);
    CurrentSave()->itemRecords->MarkGearSeen(candidate.gear);
  } else {
    partySlotFace->Show(candidate.kind);
    partySlotFace->SetActiveIfChanged(true);
  }
}

void ChoiceCard::HideFaces() {
  relicFace->SetActiveIfChanged(false);
  gearFace->SetActiveIfChanged(false);
  partySlotFace->SetActiveIfChanged(false);
}

void ChoiceCard::SetSelected(bool focused) {
  focusFrame->SetActive(focused);
  if (candidate.relic) {
    relicFace->description->NotifyShown(focused);
  } else if (candidate.gear) {
    gearFace->SetValue(focused);
  }
}

void ChoiceCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) onClick(this);
}

void SeededChoicePanel::Init() {
  confirmButton->AddClickHandler({this, &SeededChoicePanel::Commit});
  tooltips->Init();
  for (const Ref<ChoiceCard> card : cards) {
    card->BindKeywordHandlers(tooltips);
    card->onClick = {this, &SeededChoicePanel::Select};
    card->Reset();
  }
  selection = NewSelectionGroup({});
  if (confirmPrompt) confirmPrompt->SetAction(InputActionId::Confirm);
}

// The party place and each gear but the late one are added unconditionally, so at least 1 + 3 = 4
// candidates stand against the three cards, and at most 1 + 4 + 3 = 8.
List<ChoiceCandidate> SeededChoicePanel::BuildPool() {
  List<ChoiceCandidate> pool{{.kind = ChoiceKind::PartySlot}};
  for (const std::string_view key : kGearKeys) {
    if (key != kLateGearKey || CurrentSave()->tips->WasShown(TipId::Relics)) pool.Add({.gear = GearTable::Get(key)});
  }
  // A gift that the party already carries would be no gift: it could only be taken again or passed by.
  const Ref<RelicInventory> relics = RelicInventory::Instance();
  for (const std::string_view key : kRelicKeys) {
    if (!relics->FindHeld(key)) pool.Add({.relic = RelicTable::Get(key)});
  }
  return pool;
}

void SeededChoicePanel::Roll(Ref<HubCommandDetails> visit) {
  steps = visit;
  // ChoiceCard::SetSelected picks the face by the card's candidate, so the focus is dropped while
  // the cards still hold their old ones.
  DropFocus(selection);
  tooltips->Reset();
  const Ref<RunRandom> random = RunManager::Instance()->random;
  List<ChoiceCandidate> pool = BuildPool();
  SelectionGroup::Items shown;
  for (int i = 0; i < kCardCount; ++i) {
    cards[i]->Show(random->Take(RunStream::Choices, pool));
    shown.Add(cards[i]);
  }
  selection->SetItems(shown);
  // A mark left from an earlier roll would otherwise stay on a card that now shows something else.
  SetChoice(nullptr);
  animator->SetBool(kShownParameter, true);
}

void SeededChoicePanel::Select(Ref<ChoiceCard> card) {
  PlayEffect(sounds::kSelect);
  SetChoice(card == selected ? nullptr : card);
}

// The one place that writes the choice, so that cards, button and hint cannot disagree. With the
// second of three cards chosen, that one is highlighted and the first and third are veiled; with
// null no card has either, and the hint takes the place of the button.
void SeededChoicePanel::SetChoice(Ref<ChoiceCard> card) {
  selected = card;
  const bool any = static_cast<bool>(selected);
  for (const Ref<ChoiceCard> each : cards) {
    each->SetChosen(each == selected);
    each->SetVeil(any && each != selected);
  }
  confirmButton->SetInteractable(any, true);
  confirmButton->SetLabelKey(kConfirmKey);
  confirmButton->SetShown(any);
  hint->SetActive(!any);
}

void SeededChoicePanel::Commit() {
  // Without a choice, neither the points are paid nor the step ended.
  if (!selected) return;
  PlayEffect(sounds::kConfirm);
  // The points come with whichever gift is taken; the counter that shows them on the next screen says so.
  RunManager::Instance()->AddMetaPoints(kMetaPoints, kMetaPointsReasonKey);
  const ChoiceCandidate& reward = selected->GetCandidate();
  if (reward.relic) steps->singleRelics.Add(reward.relic);
  // A relic candidate keeps the default kind Item and so enters neither branch. A gear goes into
  // the inventory at once and the result of that is noted in the visit, while a party place just
  // raises the capacity.
  if (reward.gear) {
    steps->gear.Add(GearInventory::Instance()->AddGear(reward.gear));
  } else if (reward.kind == ChoiceKind::PartySlot) {
    DiceInventory::Instance()->IncreaseCapacity();
  }
  onDone();
}

bool SeededChoicePanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  return pressed && SteerAlongRow(selection, id);
}

bool SeededChoicePanel::Confirm() {
  TryClick(confirmButton);
  return false;
}

}  // namespace pebblor
