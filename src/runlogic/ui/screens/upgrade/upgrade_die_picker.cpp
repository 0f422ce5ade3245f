/*
 * Shows the party's dice as cards and tells its owner which die the player picks, or that the
 * player passes. Init has to run before Refresh, since it makes the selection group and wires the
 * cards to onDieChosen. Refresh reads the party, the price and the points held afresh, and nothing
 * here listens for changes, so the owner calls it whenever one of them may have changed. A left
 * click and a submit both end in the card's Choose, which passes the die on.
 */
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/shared/badges.h"

namespace pebblor {

// Starts from a cleared card, so a null die leaves it empty, and a badge or terms of the die shown
// before cannot linger.
void UpgradeDieSlot::SetDie(Ref<Die> shown) {
  Clear();
  if (!shown) return;
  die = shown;
  filledObject->SetActive(true);
  nameLabel->SetText(die->definition->title);
  icon->sprite = PictureOf(die->definition);
  classIcon->sprite = PictureOf(die->kind);
  if (die->level > 0) {
    levelBadge->SetActiveIfChanged(true);
    levelBadge->ShowNumber(die->level, die);
  }
  // A Geode stays locked even if CanBeUpgraded says yes, in line with Choose, which refuses it.
  SetUpgradable(die->CanBeUpgraded() && !IsGeode(die->definition));
  // The key is set on an upgradable card too, where SetUpgradable has just hidden the label.
  if (lockedReason) lockedReason->SetKey(LockedReasonKey());
  if (terms && IsGeode(die->definition)) terms->SetKeywords({die_keywords::OfClass(DieClass::Geode)});
}

// Needs a die, which it reads unchecked. At level 1 a Geode gives kPairedKey and another die
// kUpgradedKey; at level 0 they give kUnpairedKey and kNoUpgradeKey.
std::string_view UpgradeDieSlot::LockedReasonKey() const {
  if (IsGeode(die->definition)) return die->level > 0 ? kPairedKey : kUnpairedKey;
  return die->level > 0 ? kUpgradedKey : kNoUpgradeKey;
}

void UpgradeDieSlot::Clear() {
  // Goes first, because SetUpgradable shows the locked reason only on a card that has a die.
  die = nullptr;
  if (terms) {
    terms->NotifyShown(false);
    terms->Clear();
  }
  SetUpgradable(false);
  filledObject->SetActive(false);
  levelBadge->SetActiveIfChanged(false);
}

void UpgradeDieSlot::SetUpgradable(bool upgradable) {
  lockedMarker->SetActive(!upgradable);
  if (lockedReason) lockedReason->SetActiveIfChanged(!upgradable && die);
  upgradableMarker->SetActive(upgradable);
}

void UpgradeDieSlot::Choose() {
  // A refused press makes no sound and reaches no callback.
  if (!die || IsGeode(die->definition) || !MayUse(this)) return;
  PlayEffect(sounds::kCard);
  onChosen(die);
}

void UpgradeDieSlot::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void UpgradeDieSlot::OnPointerEnter(PointerEvent&) {
  if (terms) terms->NotifyShown(true);
}

void UpgradeDieSlot::OnPointerExit(PointerEvent&) {
  if (terms) terms->NotifyShown(false);
}

void UpgradeDieSlot::SetSelected(bool focused) {
  selectedMarker->SetActive(focused);
  if (terms) terms->NotifyShown(focused);
}

void UpgradeDieSlot::Submit(bool pressed) {
  if (pressed) Choose();
}

void UpgradeDiePicker::Init() {
  selection = NewSelectionGroup({.secondFlag = false, .columns = 4});
  ClearSlots();
  // The lambda reads onDieChosen at the moment of the pick, so the owner may set it after Init.
  for (const auto& slot : slots) slot->onChosen = {this, [this](Ref<Die> die) { onDieChosen(die); }};
  closeButton->SetClickHandler({this, &UpgradeDiePicker::OnClose});
  closePrompt->SetAction(InputActionId::Alternate);
}

// With a party of 3, slots 0 to 2 are filled and the rest stay cleared. The index is not checked
// against the slots, so there must be at least as many slots as party dice.
void UpgradeDiePicker::Refresh() {
  ClearSlots();
  const auto& party = DiceInventory::Instance()->party;
  SelectionGroup::Items filled;
  for (int i = 0; i < party.Count(); ++i) {
    slots[i]->SetDie(party[i]);
    // Only filled cards join the selection, which keeps the focus off the empty ones.
    filled.Add(slots[i]);
  }
  const auto run = RunManager::Instance();
  costLabelA->SetText(ToText(run->GetUpgradeCost()));
  ShowWhatPassingCosts();
  ShowPriceRise();
  DropFocus(selection);
  selection->SetItems(filled);
  // By pad no die would look focused until a move, and a press would choose none: the first die takes the focus.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
  // The guided run's upgrade lesson waits for this news before it points at a die.
  run->RaiseHudPanelVisited(HudScreenId::DieUpgrade);
}

// With a price of 3 now and 4 after one more upgrade, the text gets both numbers. With 3 and 3, or
// without words for the key, the label is hidden.
void UpgradeDiePicker::ShowPriceRise() {
  const auto run = RunManager::Instance();
  const int now = run->GetUpgradeCost();
  const int after = run->GetUpgradeCost(1);
  const Ref<UiText> words = UiTextTable::Get(kPriceRiseKey);
  const bool rises = after > now && words;
  riseLabel->GetGameObject()->SetActive(rises);
  // Both prices, so that a second upgrade that still costs what the first did is not read as the dearer one.
  if (rises) riseLabel->SetText(FormatText(words->text, now, after));
}

// Holding 5 points at a price of 3 shows 3 lost and 2 kept. Holding 2 shows 2 lost and hides the
// label for what is kept. A negative balance counts as 0.
void UpgradeDiePicker::ShowWhatPassingCosts() {
  const auto run = RunManager::Instance();
  const int held = std::max(run->upgradePoints, 0);
  // Passing is charged the price, but never takes more than is held.
  const int lost = std::min(run->GetUpgradeCost(), held);
  const int kept = held - lost;
  costLabelB->SetText(ToText(lost));
  if (!keepLabel) return;
  const Ref<UiText> words = UiTextTable::Get(kSkipKeepsKey);
  const bool keeps = kept > 0 && words;
  keepLabel->GetGameObject()->SetActive(keeps);
  if (keeps) keepLabel->SetText(FormatText(words->text, kept));
}

void UpgradeDiePicker::ClearSlots() {
  for (const auto& slot : slots) slot->Clear();
}

void UpgradeDiePicker::FocusSlot(Ref<UpgradeDieSlot> slot) { FocusItem(selection, slot); }

void UpgradeDiePicker::ClearSelection() { selection->ClearSelection(); }

void UpgradeDiePicker::OnClose() {
  if (!MayPress(closeButton)) return;
  PlayEffect(sounds::kClick);
  onClose();
}

bool UpgradeDiePicker::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed || !GetGameObject()->ActiveInHierarchy()) return false;
  if (id != InputActionId::Alternate) return SteerFocus(selection, id);
  // Goes through the button rather than straight to onClose, so the pad meets the same check and
  // sound as a click.
  closeButton->Click();
  return true;
}

}  // namespace pebblor
