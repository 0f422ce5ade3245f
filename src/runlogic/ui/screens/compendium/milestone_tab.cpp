/*
 * Shows the milestones as a strip of tier columns, with a progress panel whose buttons jump to the
 * columns. Init fills the columns once and hands them to the panel as jump targets; each time the
 * tab is shown, the progress, lock states and next marker are read from the save again.
 * StripTabInput holds the input rules and changes the tab's own sectionFocus through a reference.
 */
#include "runlogic/ui/screens/compendium/milestone_tab.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"

namespace pebblor {
namespace {

// Compared with a squared length, so it stands for a deflection of 0.00001.
constexpr float kStickRest = 1e-10f;

Ref<Sprite> IconOf(MilestoneCategory category) { return AssetLibrary::Instance()->GetSpriteK(EnumName(category)); }

}  // namespace

void HorizontalStrip::Scroll(Ref<RectTransform> content, Vec2 vector) {
  if (SqrLength(vector) < kStickRest) return;
  // The content moves against the stick: pushing right shifts it left and brings later columns
  // into view. At x = 0.5 it moves 650 units a second, provided this is called once per fixed
  // step.
  content->SetAnchoredPosition(content->AnchoredPosition() - Vec2{vector.x * kScrollSpeed * Time::kFixedStep, 0});
}

void HorizontalStrip::ShowArrows(Ref<GameObject> left, Ref<GameObject> right, float position) {
  // Position 0 is the left end and 1 the right, so 0 shows the right arrow alone, 1 the left
  // alone, and 0.4 both.
  left->SetActive(position != 0);
  right->SetActive(position != 1);
}

bool StripTabInput(bool& sectionFocus, Ref<SelectionGroup> jumps, Callback<void(Vec2)> scroll, InputActionId id,
                   Vec2 value, bool pressed) {
  const auto leave = [&] {
    sectionFocus = false;
    jumps->ClearSelection();
  };
  if (id == InputActionId::FocusSection) {
    // The release is swallowed as well, so that the section input never reaches the caller.
    if (!pressed) return true;
    if (sectionFocus) {
      leave();
    } else {
      sectionFocus = true;
      jumps->Focus();
    }
    return true;
  }
  // Tested before the focus, so the strip scrolls whether or not the jump buttons are focused.
  if (id == InputActionId::PrimaryStick) {
    scroll(value);
    return false;
  }
  if (!sectionFocus) return false;
  // While the section has focus, it consumes every remaining input, releases and unused directions
  // included. Cancel gives up the focus and is consumed as well.
  if (!pressed) return true;
  switch (id) {
    case InputActionId::Left:
    case InputActionId::Right: jumps->Navigate(DirectionOf(id)); break;
    case InputActionId::Submit: jumps->Submit(pressed); break;
    case InputActionId::Cancel: leave(); break;
    default: break;
  }
  return true;
}

void MilestoneEntry::Bind(Ref<MilestoneDefinition> milestone) {
  row = milestone;
  categoryIcon->sprite = IconOf(milestone->category);
  text1->SetText(milestone->title);
  text2->SetText(milestone->firstText);
  text3->SetText(milestone->secondText);
  secondCategoryIcon->sprite = IconOf(milestone->secondCategory);
  text4->SetText(milestone->thirdText);
  Refresh();
}

bool MilestoneEntry::Refresh() {
  const bool unlocked = CompendiumSave()->contentUnlocks->IsUnlocked(row);
  if (unlocked) {
    ShowUnlocked();
  } else {
    ShowLocked();
    // Also clears a next marker set earlier, unless the row is of the highlighted kind.
    // SetPreviousUnlocked therefore refreshes an entry before marking it.
    SetHighlight(static_cast<int>(row->kind) == kHighlightedKind);
  }
  return unlocked;
}

void MilestoneEntry::ShowUnlocked() {
  unlockedLook->SetActive(true);
  lockedLook->SetActive(false);
}

void MilestoneEntry::ShowLocked() {
  unlockedLook->SetActive(false);
  lockedLook->SetActive(true);
}

void MilestoneTierGroup::DestroyEntries() {
  // The true argument includes inactive children, so hidden entries are removed as well.
  for (const auto& entry : GetComponentsInChildren<MilestoneEntry>(true)) Destroy(entry->GetGameObject());
}

void MilestoneTierGroup::Populate(int tier) {
  entries.Clear();
  DestroyEntries();
  const auto rows = MilestoneTable::ListShownInGroup(tier);
  for (const auto& row : rows) {
    const auto entry = Instantiate<MilestoneEntry>(entryPrefab, CachedTransform());
    entry->Bind(row);
    entries.Add(entry);
  }
  tierLabel->SetKeyFormat(compendium_texts::kTierFormat, tier);
  const int reached = CompendiumSave()->contentUnlocks->UnlockedOfTier(tier).Count();
  countText->SetText(FormatText(CompendiumText(kCountFormat), reached, rows.Count()));
  RebuildLayout();
}

bool MilestoneTierGroup::SetPreviousUnlocked(bool value) {
  previousUnlocked = value;
  const int next = CompendiumSave()->contentUnlocks->HighestLevel() + 1;
  for (const auto& entry : entries) {
    const bool unlocked = entry->Refresh();
    // Marks a locked entry if the one before it is unlocked and its level follows the highest
    // reached. With a highest level of 4, the level 5 entry is marked; the entry after it is not,
    // as previousUnlocked is false by then.
    if (previousUnlocked && !unlocked && entry->Row()->level == next) entry->SetHighlight(true);
    previousUnlocked = unlocked;
  }
  return previousUnlocked;
}

void MilestoneProgressPanel::InitLabels() {
  for (int i = 0; i < tierLabels.Count(); ++i) tierLabels[i]->SetKeyFormat(compendium_texts::kTierFormat, i + 1);
  tierList->BindEntries();
}

void MilestoneProgressPanel::Refresh() {
  const auto unlocks = CompendiumSave()->contentUnlocks;
  const auto listed = MilestoneTable::ListShown();
  // The percentage counts listed rows up to the highest level reached: 30 of 120 rows give 25. The
  // bar below is worked out separately, from the highest tier.
  const int highest = unlocks->HighestLevel();
  const int reached = listed.Where([highest](const auto& row) { return row->level <= highest; }).Count();
  const float share = static_cast<float>(reached) / static_cast<float>(listed.Count()) * 100;
  percentText->SetText(FormatNumber(share, kPercentFormat) + CompendiumText(kPercentSuffix));
  const int tier = unlocks->HighestTier();
  constexpr float kSegment = 1.0f / kTiers;
  // Earlier tiers count as full segments. In tier 3 with 5 of 10 unlocked, the base is 2/6 and the
  // part adds half of 1/6, filling about 0.42 of the bar. Tiers 0 and 1 start from an empty bar.
  const float base = tier < 2 ? 0 : static_cast<float>(tier - 1) * kSegment;
  const int inTier = MilestoneTable::ListShownInGroup(tier).Count();
  // A tier without listed rows adds nothing, which also avoids dividing by zero.
  const float part = inTier == 0 ? 0 : static_cast<float>(unlocks->UnlockedOfTier(tier).Count()) / inTier;
  fill->SetFillAmount(part * kSegment + base);
}

void MilestoneProgressPanel::SetContent(Ref<RectTransform> rect) { tierList->content = rect; }

void MilestoneProgressPanel::SetItems(const List<Ref<UiPanel>>& panels) { tierList->SetItems(panels); }

Ref<SelectionGroup> MilestoneProgressPanel::Group() const { return tierList->GetGroup(); }

void MilestoneTrack::Init() {
  scrollView->onValueChanged.Add({this, &MilestoneTrack::OnScrollChanged});
  RefreshTiers();
  progressPanel->SetContent(content);
  List<Ref<UiPanel>> panels;
  for (const auto& tier : tiers) panels.Add(tier);
  progressPanel->SetItems(panels);
}

void MilestoneTrack::RefreshTiers() {
  // Tiers are numbered from 1, the list from 0.
  for (int i = 0; i < tiers.Count(); ++i) tiers[i]->Populate(i + 1);
  RebuildLayout(content);
}

void MilestoneTrack::OnScrollChanged(Vec2 position) { HorizontalStrip::ShowArrows(leftArrow, rightArrow, position.x); }

void MilestoneTrack::RefreshNextMarkers() {
  // Starts as true so that the very first entry, which has none before it, can be marked as next.
  bool previousUnlocked = true;
  for (const auto& tier : tiers) previousUnlocked = tier->SetPreviousUnlocked(previousUnlocked);
}

void MilestoneTrack::ResetScroll() {
  content->SetAnchoredPosition({0, 0});
  // Called directly so that the arrows are right even if moving the content raises no scroll
  // event.
  OnScrollChanged({0, 0});
  RefreshNextMarkers();
}

void CompendiumMilestoneTab::Init() {
  // Binds the jump list's entries before the track's Init gives that list its content and items.
  progressPanel->InitLabels();
  track->Init();
  LabelBackButton();
  if (sectionPrompt) sectionPrompt->SetAction(InputActionId::FocusSection);
}

void CompendiumMilestoneTab::OnShown() {
  CompendiumTab::OnShown();
  progressPanel->Refresh();
  track->ResetScroll();
}

void CompendiumMilestoneTab::Hide() {
  CompendiumTab::Hide();
  // Without this reset, CancelStaysInTab would still be true when the tab is next opened.
  sectionFocus = false;
  progressPanel->Group()->ClearSelection();
}

bool CompendiumMilestoneTab::OnInput(InputActionId id, Vec2 value, bool pressed, float) {
  return StripTabInput(sectionFocus, progressPanel->Group(), {track, &MilestoneTrack::Scroll}, id, value, pressed);
}

}  // namespace pebblor
