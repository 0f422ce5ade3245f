/*
 * Lets the player give an offered gear to a party die or pass it up. Show resets the panel, fills
 * one card for each party die and decides whether skipping is allowed. A click on a card goes to
 * OnCardClicked, which keeps at most one card picked, and on to UpdateConfirm, which offers the
 * confirm button or plays a refusal. The panel attaches nothing itself: OnConfirm and OnSkip
 * report through the callbacks. Init has to run before Show, as it makes the selection that Reset
 * and Show use.
 */
#include "runlogic/ui/screens/party/gear_assign_panel.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/shared/badges.h"

namespace pebblor {
namespace {

GearCategory WornCategory(Ref<Die> die) { return die->gear ? die->gear->definition->category : GearCategory::None; }

}  // namespace

void KeywordLabelPanel::Init() {
  // A label without tooltips still shows its text; it just connects no handlers.
  if (!tooltips) return;
  tooltips->Init();
  description->SetHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
}

void KeywordLabelPanel::ShowGear(Ref<Gear> gear) { ShowDefinition(gear->definition); }

void KeywordLabelPanel::ShowDefinition(Ref<GearDefinition> gear) {
  ShowPicture(icon, PictureOf(gear));
  title->SetText(gear->title);
  description->SetText(gear->GetDescription());
}

void KeywordLabelPanel::Clear() {
  icon->SetEnabled(false);
  title->SetText({});
  description->SetText({});
}

void KeywordLabelPanel::SetValue(bool shown) { description->NotifyShown(shown); }

void DieEntryCard::Setup(Ref<Die> shown) {
  die = shown;
  SetActiveIfChanged(true);
  ShowPicture(portrait, PictureOf(die->definition));
  classIcon->sprite = PictureOf(die->kind);
  classIcon->SetEnabled(die->kind != DieClass::None);
  // A definition's name is the key of its assets; the card and the confirm label show the title a player knows.
  ShowText(nameText, die->definition->title);
  if (subtitleText) ShowText(subtitleText, die->definition->subtitle);
  // The gear icon is switched on here but never off, so a card must be cleared before it is set up
  // again. GearAssignPanel::Show does this through Reset.
  if (die->gear) ShowPicture(gearIcon, PictureOf(die->gear->definition));
  noSlotObject->SetActive(!die->flags.gearSlotOpen);
  uniqueGearObject->SetActive(WornCategory(die) == GearCategory::Unique);
  boundGearObject->SetActive(WornCategory(die) == GearCategory::Bound);
}

void DieEntryCard::Clear() {
  die = nullptr;
  // The grid holds a card for every place a party may ever have; blank ones would stretch the panel under the
  // speaker's words, so a card shows only while it holds a die.
  SetActiveIfChanged(false);
  for (const auto& state : {uniqueGearObject, boundGearObject, noSlotObject, markObject}) state->SetActive(false);
  for (const auto& picture : {portrait, classIcon, gearIcon}) picture->SetEnabled(false);
  nameText->SetEnabled(false);
  if (subtitleText) subtitleText->SetEnabled(false);
  HideGearText();
}

void DieEntryCard::ShowGearText(Ref<Gear> gear) {
  gearBubble->Show(gear);
  noGearTextObject->SetActive(false);
}

void DieEntryCard::HideGearText() {
  gearBubble->Hide();
  noGearTextObject->SetActive(true);
}

void DieEntryCard::SetMarked(bool marked) {
  markObject->SetActive(marked);
  if (marked) PlayEffect(sounds::kCard);
}

void DieEntryCard::PlayRefusal() { refusalFeedback->Play(); }

void DieEntryCard::Click() {
  if (!die) return;
  // A click on a card under the stars' words puts them away too, and picks the card once they have gone: asked for
  // again, it would seem to answer nothing. A lesson's gate decides for itself.
  const Ref<GameManager> game = GameManager::Instance();
  if (game->dialogueShowing && !game->tutorialRestricted) {
    // The flag lets one wait run at a time: the first click starts it, and further clicks during
    // the same words find the flag set and add nothing, so the card is not picked and unpicked by
    // turns.
    if (!std::exchange(clickWaits, true)) {
      CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ClickOnceTheWordsHaveGone(), CachedGameObject()));
    }
    return;
  }
  if (!MayUse(this)) return;
  onClicked(this);
  PlayEffect(sounds::kCard);
}

void DieEntryCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

FloatCoroutine DieEntryCard::ClickOnceTheWordsHaveGone() {
  while (GameManager::Instance()->dialogueShowing) co_yield CoroutineScheduler::kWaitForOneFrame;
  // The flag drops before the click is repeated, so that a new wait can start if other words have
  // come up. The repeated click passes every check again, and a card cleared in the meantime
  // ignores it.
  clickWaits = false;
  Click();
}

void DieEntryCard::SetSelected(bool focused) { focusHighlight->SetActive(focused); }

void GearAssignPanel::Init() {
  // Reset drops the focus of this selection, so the selection must exist first. In the same way,
  // the header gets its tooltips before its Init, which would otherwise connect none.
  selection = NewSelectionGroup({.columns = 4});
  Reset();
  header->tooltips = tooltips;
  header->Init();
  confirmButton->SetActiveIfChanged(false);
  hintObject->SetActive(true);
  for (const auto& card : cards) card->onClicked = {this, &GearAssignPanel::OnCardClicked};
  skipButton->SetClickHandler({this, &GearAssignPanel::OnSkip});
  confirmButton->SetClickHandler({this, &GearAssignPanel::OnConfirm});
  skipPrompt->SetAction(InputActionId::Alternate);
  confirmPrompt->SetAction(InputActionId::Confirm);
}

void GearAssignPanel::SetCallbacks(PanelEntryHandler pickChanged, Callback<void(Ref<Die>)> confirmed,
                                   Callback<void()> cancelled) {
  onPickChanged = pickChanged;
  onConfirmed = confirmed;
  onCancelled = cancelled;
}

void GearAssignPanel::Reset() {
  header->Clear();
  for (const auto& card : cards) card->Clear();
  picked = nullptr;
  DropFocus(selection);
}

void GearAssignPanel::Show(Ref<Gear> offered) {
  Reset();
  tooltips->Reset();
  gear = offered;
  // Without a gear the panel stays in its reset state. MaySkip and Accepts read the gear's
  // definition and must not run then.
  if (!gear) return;
  header->ShowGear(gear);
  skipButton->SetActiveIfChanged(MaySkip());

  const auto& party = DiceInventory::Instance()->party;
  SelectionGroup::Items filled;
  // There must be a card for each party die. Cards beyond the party stay cleared, and only the
  // filled ones go into the selection, so the focus can't land on a hidden card.
  for (int i = 0; i < party.Count(); ++i) {
    cards[i]->Setup(party[i]);
    filled.Add(cards[i]);
  }
  UpdateConfirm(nullptr);
  animator->SetBool(kShownParameter, true);
  selection->SetItems(filled);
  // By pad no die would look focused until a move, and a press would pick none: the first die takes the focus.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
  tooltips->SetPinned(InputManager::Instance()->GamepadMode());
}

bool GearAssignPanel::MaySkip() const {
  const auto row = gear->definition;
  // A gear from the pool may be passed up unless it is Bound; the party matters only for the
  // others.
  if (!row->notInPool && row->category != GearCategory::Bound) return true;
  const auto& party = DiceInventory::Instance()->party;
  // Without a die that takes it, there would be no way on.
  if (!party.Any([this](Ref<Die> die) { return Accepts(die); })) return true;
  // A Unique gear may also be passed up if each open slot already holds a Unique or Bound gear.
  // With one closed slot and one die in a Unique gear from the pool, skipping is allowed; add a
  // die with an open, empty slot and it is not, since that die could wear the gear at no loss.
  return row->category == GearCategory::Unique && party.All([](Ref<Die> die) {
    const GearCategory worn = WornCategory(die);
    return !die->flags.gearSlotOpen || worn == GearCategory::Unique || worn == GearCategory::Bound;
  });
}

bool GearAssignPanel::Accepts(Ref<Die> die) const {
  // A worn gear that is not in the pool gives way to a Bound one only. A die wearing such a gear
  // refuses a Unique offer but takes a Bound one; a die wearing a gear from the pool takes either,
  // if its slot is open.
  const bool wearsStuckGear = die->gear && die->gear->definition->notInPool;
  return die->flags.gearSlotOpen && (!wearsStuckGear || gear->definition->category == GearCategory::Bound);
}

void GearAssignPanel::OnCardClicked(Ref<DieEntryCard> card) {
  if (picked) {
    picked->HideGearText();
    picked->SetMarked(false);
  }
  // A second click on the picked card takes the pick back, and the owner is then told of a null
  // card.
  picked = card == picked ? nullptr : card;
  // The gear text goes up before UpdateConfirm, which takes it down again if the die refuses. The
  // refused card still gets its mark and stays picked, but there is no confirm button for it.
  if (picked) picked->ShowGearText(gear);
  PlayEffect(picked ? sounds::kPick : sounds::kBack);
  UpdateConfirm(picked ? picked->die : nullptr);
  if (picked) picked->SetMarked(true);
  onPickChanged(picked);
}

void GearAssignPanel::UpdateConfirm(Ref<Die> die) {
  const bool accepted = die && Accepts(die);
  confirmButton->SetActiveIfChanged(accepted);
  confirmButton->SetInteractable(accepted);
  accepted ? confirmButton->SetLabelKeyFormat(kConfirmKey, die->definition->title) : confirmButton->SetLabelText({});
  hintObject->SetActive(!accepted);
  // No die at all is not a refusal: it gets the tick, as an accepted die does. Past this line the
  // die is one that can't take the gear, and it came from the picked card, so picked is set.
  if (accepted || !die) return PlayEffect(sounds::kTick);
  picked->HideGearText();
  picked->PlayRefusal();
  PlayEffect(sounds::kRefusal);
}

void GearAssignPanel::OnSkip() {
  if (!TutorialAllowsPress(skipButton)) return;
  // The tooltips are put away before the callback, which may close the panel.
  tooltips->Reset();
  onCancelled();
}

void GearAssignPanel::OnConfirm() {
  if (!TutorialAllowsPress(confirmButton)) return;
  tooltips->Reset();
  if (picked) onConfirmed(picked->die);
}

void GearAssignPanel::FocusCard(Ref<DieEntryCard> card) { FocusItem(selection, card); }

bool GearAssignPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  // Releases are left unhandled, so that each push acts once.
  if (!pressed) return false;
  if (id == InputActionId::Alternate) {
    skipButton->Click();
  } else if (id == InputActionId::Confirm) {
    // Without a pick the press does nothing, yet it counts as handled and is not passed to the
    // focus steering.
    if (picked) confirmButton->Click();
  } else {
    return SteerFocus(selection, id);
  }
  return true;
}

}  // namespace pebblor
