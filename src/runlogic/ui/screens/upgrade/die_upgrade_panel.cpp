/*
 * Offers the upgrades of one die, and reports the confirmed one through onUpgradeConfirmed or a
 * retreat through onBack. ShowForDie rebuilds the panel from a reset state for each die, with a
 * separate layout for a Geode. While an option is held, ShowPressed sets the look of both options
 * together. Init must come first, as it creates the selection group that ShowForDie fills and
 * HandleInput steers.
 */
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/upgrade_track_panel.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"

namespace pebblor {
namespace {

constexpr std::string_view kFreeText = "-";

}  // namespace

void DieUpgradePanel::Init() {
  for (const auto& option : {optionA, optionB}) {
    option->Init();
    // The lambda reads onUpgradeConfirmed when an option is confirmed, not now: the flow panel
    // assigns it only after Init, so a copy taken here would be empty.
    option->SetHandlers({this, [this](Ref<DieUpgradeDefinition> row) { onUpgradeConfirmed(row); }},
                        {this, &DieUpgradePanel::ShowPressed},
                        {this, [this](Ref<UpgradeOptionPanel>) { ShowPressed(nullptr); }});
  }
  backButton->SetClickHandler({this, &DieUpgradePanel::OnBack});
  selection = NewSelectionGroup({});
  backPrompt->SetAction(InputActionId::Cancel);
}

void DieUpgradePanel::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  optionA->SetTooltipStack(stack);
  optionB->SetTooltipStack(stack);
}

void DieUpgradePanel::ShowForDie(Ref<Die> die) {
  ResetAll();
  DropFocus(selection);
  const auto definition = die->definition;
  const bool geode = IsGeode(definition);

  List<Ref<UpgradeOptionPanel>> options = {optionA, optionB};
  // Removing optionA moves optionB to index 0, so a Geode's first upgrade appears in optionB, and
  // the loop below ends after one option.
  if (geode) options.Remove(optionA);
  selection->ClearItems();
  // The shorter list sets the limit: a die with three upgrades shows two, and a die with one fills
  // optionA alone. Options left out stay reset and cannot get the focus, since only shown ones
  // join the selection.
  for (int i = 0; i < std::min(options.Count(), definition->upgrades.Count()); ++i) {
    options[i]->Show(definition, definition->upgrades[i]);
    selection->Add(options[i]);
  }

  (geode ? specialObject : normalObject)->SetActive(true);
  costGroup->SetActive(!geode);
  costLabel->SetText(geode ? std::string(kFreeText) : ToText(RunManager::Instance()->GetUpgradeCost()));
  backButton->SetActiveIfChanged(!geode);
  titleLabel->SetKey(geode ? UpgradeTrackPanel::kGeodeHeadingKey : kHeadingKey);
  infoBox->SetActiveIfChanged(false);
  // The box stays hidden for other dice, and for a Geode whose keyword is not in the table.
  if (const auto keyword = KeywordTable::Get(die_keywords::kGeodeUpgrade); keyword && geode)
    infoBox->SetKeyword(keyword);
}

void DieUpgradePanel::ResetAll() {
  optionA->Reset();
  optionB->Reset();
  normalObject->SetActive(false);
  specialObject->SetActive(false);
  ShowPressed(nullptr);
}

void DieUpgradePanel::ShowPressed(Ref<UpgradeOptionPanel> pressed) {
  for (const auto& option : {optionA, optionB}) {
    // While optionA is held, optionB is dimmed, optionA is active and both hints are hidden. With
    // null, neither is dimmed or active, both hints show and the tint returns to the idle colour.
    option->SetDimmed(pressed && option != pressed);
    option->SetActiveState(option == pressed);
    option->SetHintShown(!pressed);
  }
  TintKeepingAlpha(tint, pressed ? pressed->PressedColor() : GameUtils::GetColorPalette()->upgradeIdleColor);
}

void DieUpgradePanel::OnInfoBoxHover() {
  if (infoBox->GetGameObject()->ActiveSelf()) PlayEffect(sounds::kTooltip);
}

void DieUpgradePanel::OnBack() {
  if (!MayPress(backButton)) return;
  PlayEffect(sounds::kBack);
  onBack();
}

bool DieUpgradePanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!GetGameObject()->ActiveInHierarchy()) return false;
  if (!pressed) {
    // The option needs the release to end its hold. This comes before the forwarding below, so it
    // also works while presses go to the option.
    if (id == InputActionId::Submit) selection->Submit(false);
    return id == InputActionId::Submit;
  }
  if (forwardToOption) {
    const auto option = selection->GetCurrent().As<UpgradeOptionPanel>();
    // Without a focused option the press counts as handled, so it is not passed on to anything
    // else.
    return !option || option->HandleInput(id, value, pressed, amount);
  }
  if (id != InputActionId::Cancel) return SteerFocus(selection, id);
  // Goes through the button, so the pad and the pointer share the MayPress check and the sound in
  // OnBack.
  backButton->Click();
  return true;
}

}  // namespace pebblor
