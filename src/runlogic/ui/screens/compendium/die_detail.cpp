/*
 * Describes one chosen die and previews its upgrades. ShowDetail fills the parts from the
 * definition and covers them again if the die is unknown; a click on an upgrade button passes
 * through the selector to OnUpgradeChosen, which replaces just the trait and the faces. The panel
 * remembers the die between these calls, so ShowDetail has to run before a level is chosen. Init
 * and SetTooltipStack come before both, since they connect the buttons and supply the stack that
 * the gamepad and locked views use.
 */
#include "runlogic/ui/screens/compendium/die_detail.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"

namespace pebblor {
namespace {

constexpr std::string_view kUnknownTitle = "CompendiumUnknownDieTitle";
constexpr std::string_view kUnknownTextA = "CompendiumUnknownDieText";
constexpr std::string_view kUnknownTextB = "CompendiumUnknownDieNote";
constexpr std::string_view kSingleUpgradeLabel = "CompendiumUpgradeOnce";
constexpr std::string_view kUpgradesLabel = "CompendiumUpgrades";
constexpr std::string_view kWinsTotal = "CompendiumWinsTotal";
/// One for each of the three places, with the count and the place's name.
constexpr std::string_view kWinsAt[] = {"CompendiumWinsAtFirst", "CompendiumWinsAtSecond", "CompendiumWinsAtThird"};
constexpr std::string_view kMostWinsLabel = "CompendiumMostWins";
constexpr std::string_view kMostVisitsLabel = "CompendiumMostVisits";
constexpr std::string_view kBreakdownSeparator = ", ";
constexpr std::string_view kListIntroSeparator = ": ";
constexpr std::string_view kListSeparator = ", ";

}  // namespace

void UpgradeLevelButton::SetPromptAction(InputActionId action) { prompt->SetAction(action); }

// Drops the selection but keeps the lock: a locked button shows neither marker.
void UpgradeLevelButton::Reset() {
  selectedMarker->SetActive(false);
  idleMarker->SetActive(!locked);
}

void UpgradeLevelButton::SetSelected(bool selected) {
  selectedMarker->SetActive(selected);
  idleMarker->SetActive(!selected && !locked);
}

// Sets the idle marker without looking at the selection, so the button should not be selected at
// this point. ShowDetail resets the buttons before it locks or unlocks them.
void UpgradeLevelButton::SetLocked(bool lock) {
  locked = lock;
  lockObject->SetActive(lock);
  if (prompt) prompt->SetIconEnabled(!lock);
  idleMarker->SetActive(!lock);
}

void UpgradeLevelButton::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void UpgradeLevelButton::Click() {
  if (!locked && CachedGameObject()->ActiveInHierarchy()) clickAction(this);
}

void DieUpgradeSelector::Init() {
  for (int i = 0; i < buttons.Count(); ++i) {
    // Numbers start at 1 because level 0 stands for the plain die.
    buttons[i]->SetIndex(i + 1);
    buttons[i]->Reset();
    buttons[i]->SetClickAction({this, &DieUpgradeSelector::OnButtonClicked});
  }
  // Needs two buttons with prompts. The pairing must agree with CompendiumDieDetail::OnInput,
  // where Inspect clicks button 0 and Confirm button 1.
  buttons[0]->SetPromptAction(InputActionId::Inspect);
  buttons[1]->SetPromptAction(InputActionId::Confirm);
}

void DieUpgradeSelector::Show(Ref<DieDefinition> die) {
  // All are hidden first, as the loop below shows just as many as the die has upgrades; otherwise
  // a die with one upgrade would keep the second button of the die before it.
  for (const auto& button : buttons) button->SetActiveIfChanged(false);
  const auto save = CompendiumSave();
  // The perk matters for this one die; the others show their upgrades without it.
  const bool waitsForPerk = die->name == kPerkGatedDie && !save->unlockRecords->GetValue(PerkTable::Get(kUpgradePerk));
  if (die->upgrades.IsEmpty() || die->isSpecial || waitsForPerk) {
    SetActiveIfChanged(false);
    return;
  }
  SetActiveIfChanged(true);
  const bool locked = save->dieStatistics->GetAcquired(die) == 0;
  for (int i = 0; i < die->upgrades.Count() && i < buttons.Count(); ++i) {
    buttons[i]->SetActiveIfChanged(true);
    buttons[i]->SetLocked(locked);
  }
  const bool single = die->dieClass == DieClass::Geode;
  classLabel->SetKey(single ? kSingleUpgradeLabel : kUpgradesLabel);
  graphicA->SetEnabled(!single);
  graphicB->SetEnabled(single);
  SetAvailable(!locked);
}

void DieUpgradeSelector::SetAvailable(bool available) {
  extraA->SetEnabled(available);
  extraB->SetEnabled(available);
  // Whatever dimmed the graphics for a locked die is undone for one whose upgrades can be seen.
  const float alpha = available ? 1 : kDimmedAlpha;
  SetAlpha(graphicA, alpha);
  SetAlpha(graphicB, alpha);
}

void DieUpgradeSelector::SetAlpha(Ref<Graphic> graphic, float alpha) {
  // The opacity is set and not multiplied, so dimming twice still gives 0.3 and not 0.09.
  graphic->color = graphic->color.WithAlpha(alpha);
}

// Leaves the visibility as Show set it, so a row hidden for want of upgrades stays hidden.
void DieUpgradeSelector::ShowAllLocked() {
  SetAvailable(false);
  for (const auto& button : buttons) button->SetLocked(true);
}

void DieUpgradeSelector::Reset() {
  for (const auto& button : buttons) button->Reset();
  // If the button were remembered, the first click on it for the next die would count as switching
  // it off.
  currentButton = nullptr;
}

// A second click on the chosen button returns to the plain die. Clicking button 1, then 2, then 2
// again reports levels 1, 2 and 0.
void DieUpgradeSelector::OnButtonClicked(Ref<UpgradeLevelButton> button) {
  int level = 0;
  if (button == currentButton) {
    button->SetSelected(false);
    currentButton = nullptr;
  } else {
    if (currentButton) currentButton->SetSelected(false);
    currentButton = button;
    level = button->Index();
    button->SetSelected(true);
  }
  // Reported last, when markers and currentButton agree, because level 0 leads to ShowDetail,
  // which resets this selector.
  onLevelChosen(level);
}

void DieUpgradeSelector::ClickButton(int index) {
  // The button's own check still applies: with a single upgrade the second button is hidden, and
  // its click does nothing.
  if (index < buttons.Count()) buttons[index]->Click();
}

void DieProgressPanel::Init() { places = CompendiumPlacesTab::MainPlaces(); }

void DieProgressPanel::Show(Ref<DieDefinition> die) {
  if (die->isSpecial) {
    SetActiveIfChanged(false);
    return;
  }
  const auto statistics = CompendiumSave()->dieStatistics;
  List<int> counts;
  int total = 0;
  for (const auto& place : places) {
    counts.Add(statistics->GetPlaceWins(place, die));
    total += counts.Last();
  }
  // Without wins there is nothing to divide among the bars, and the shares below would divide by
  // zero.
  if (total == 0) {
    SetActiveIfChanged(false);
    return;
  }
  SetActiveIfChanged(true);
  // The bars lie over each other, each reaching as far as the ones before it and its own share.
  float reach = 0;
  for (int i = 0; i < bars.Count() && i < counts.Count(); ++i) {
    // Wins of 2, 1 and 1 make a total of 4, so the bars reach 0.5, 0.75 and 1. The last is set to
    // exactly 1, so that rounding in the sum leaves no gap.
    reach += static_cast<float>(counts[i]) / static_cast<float>(total);
    bars[i]->SetFillAmount(i + 1 == counts.Count() ? 1 : reach);
  }
  totalLabel->SetKeyFormat(kWinsTotal, total);
  std::string breakdown;
  for (int i = 0; i < counts.Count(); ++i) {
    if (counts[i] == 0) continue;
    // Tests the text and not the index, since earlier places may have been skipped: counts of 0, 3
    // and 1 give two parts with one comma between them.
    if (!breakdown.empty()) breakdown += kBreakdownSeparator;
    // The place's index also picks the text key, so the places must keep the order of kWinsAt and
    // not outnumber its three keys.
    breakdown += FormatText(CompendiumText(kWinsAt[i]), counts[i], places[i]->title);
  }
  breakdownLabel->SetText(breakdown);
  ShowPlaceList(listLabelA, kMostWinsLabel, statistics->PlacesWithMostWins(die));
  ShowPlaceList(listLabelB, kMostVisitsLabel, statistics->PlacesWithMostVisits(die));
  RebuildLayout();
}

void DieProgressPanel::ShowPlaceList(Ref<TextLabel> label, std::string_view key,
                                     const List<Ref<PlaceDefinition>>& list) {
  label->GetGameObject()->SetActive(!list.IsEmpty());
  if (list.IsEmpty()) return;
  std::string text = CompendiumText(key) + std::string(kListIntroSeparator);
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0) text += kListSeparator;
    text += list[i]->title;
  }
  label->SetText(text);
}

void CompendiumDieDetail::Init() {
  upgrades->Init();
  upgrades->onLevelChosen = {this, &CompendiumDieDetail::OnUpgradeChosen};
  progress->Init();
}

void CompendiumDieDetail::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  tooltips = stack;
  traitHeader->BindKeywordHandlers(stack->TooltipHandler(), stack->ChangedHandler());
  faceList->BindKeywordHandlers(stack->TooltipHandler(), stack->ChangedHandler());
  linkedFaceList->BindKeywordHandlers(stack->TooltipHandler(), stack->ChangedHandler());
}

void CompendiumDieDetail::ShowDetail(Ref<DieDefinition> row) {
  // Stored before the rest, because ShowLinkedFaces and a later upgrade choice read it.
  die = row;
  lockedOverlay->SetActive(false);
  const auto assets = AssetLibrary::Instance();
  icon->sprite = assets->GetSpriteOrDefault(row->name);
  classIcon->sprite = assets->GetSpriteD(EnumName(row->dieClass));
  nameLabel->SetText(row->title);
  titleLabel->SetText(row->subtitle);
  // ShowLocked may have hidden the header for the previous die.
  traitHeader->SetActiveIfChanged(true);
  traitHeader->ShowRecord(row, true);
  faceList->ShowFaceCounts(row->CountFaces(), 0, row);
  upgrades->Reset();
  upgrades->Show(row);
  textA->SetText(row->description);
  textB->SetText(row->extraDescription);
  ShowLinkedFaces(row->ListLinkedFaces());
  progress->Show(row);
  if (InputManager::Instance()->GamepadMode()) ExplainForGamepad();
  // Comes after the filling and the gamepad's tooltips, because ShowLocked overwrites the one and
  // closes the other.
  if (!CatalogueIconCell::IsKnown(row, false)) ShowLocked();
  RebuildLayout(layoutRoot);
}

void CompendiumDieDetail::ShowLinkedFaces(const List<Ref<DieFace>>& faces) {
  linkedFaceList->SetActiveIfChanged(!faces.IsEmpty());
  if (faces.IsEmpty()) {
    linkedFaceList->Clear();
  } else {
    linkedFaceList->ShowFaces(faces, die);
  }
}

void CompendiumDieDetail::ExplainForGamepad() {
  const auto rows = New<SharedList<Ref<KeywordDefinition>>>();
  rows->AddRange(traitHeader->GetKeywords());
  rows->AddRange(faceList->CollectKeywords());
  // A hidden list is left out, so the tooltips explain just the keywords of faces on show.
  if (linkedFaceList->CachedGameObject()->ActiveSelf()) rows->AddRange(linkedFaceList->CollectKeywords());
  tooltips->OnKeywordTooltip(rows, true);
}

// Undoes what ShowDetail has just filled in, but leaves the icon alone. The class icon is replaced
// by that of DieClass::None, so the die's class is not given away.
void CompendiumDieDetail::ShowLocked() {
  lockedOverlay->SetActive(true);
  nameLabel->SetText(CompendiumText(compendium_texts::kUnknownName));
  titleLabel->SetText(CompendiumText(kUnknownTitle));
  textA->SetText(CompendiumText(kUnknownTextA));
  textB->SetText(CompendiumText(kUnknownTextB));
  classIcon->sprite = AssetLibrary::Instance()->GetSpriteD(EnumName(DieClass::None));
  linkedFaceList->SetActiveIfChanged(false);
  traitHeader->ShowTrait(nullptr);
  traitHeader->SetActiveIfChanged(false);
  faceList->Clear();
  progress->SetActiveIfChanged(false);
  upgrades->ShowAllLocked();
  HideTooltips();
}

void CompendiumDieDetail::OnUpgradeChosen(int level) {
  if (level == 0) {
    // Filling everything anew brings back the die's own trait and faces, which the preview had
    // replaced.
    ShowDetail(die);
    return;
  }
  const auto upgrade = die->GetUpgrade(level);
  traitHeader->ShowTrait(upgrade->trait);
  faceList->ShowUpgradeFaceCounts(upgrade->CountFaces(), 0, die);
  ShowLinkedFaces(upgrade->ListLinkedFaces());
  if (InputManager::Instance()->GamepadMode()) ExplainForGamepad();
  RebuildLayout(layoutRoot);
}

// A press of either input counts as handled even when the button is locked or hidden.
bool CompendiumDieDetail::OnInput(InputActionId id, bool pressed) {
  if (!pressed) return false;
  if (id == InputActionId::Inspect) {
    upgrades->ClickButton(0);
  } else if (id == InputActionId::Confirm) {
    upgrades->ClickButton(1);
  } else {
    return false;
  }
  return true;
}

void CompendiumDieDetail::HideTooltips() { tooltips->HideAll(); }

}  // namespace pebblor
