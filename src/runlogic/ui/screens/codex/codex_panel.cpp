/*
 * Lists the sections of a place's book and shows the page of the chosen one. Open stores the place
 * and its kind, and BuildEntries then fills buttons from a fixed list, leaving out sections that
 * the run's state does not call for. Clicks, arrows, option cards and selection by category lead
 * to ChooseEntry, which moves the highlight and has ShowPage show and fill one page. A button's
 * index is its position in that list and lastIndex the last position in use; paging relies on
 * both.
 */
#include "runlogic/ui/screens/codex/codex_panel.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/codex/codex_pages.h"

namespace pebblor {
namespace {

bool PlaceReached() { return RunManager::HasInstance() && RunManager::Instance()->placeSceneActive; }

// 0 also stands for a missing save or one without counters, so the book then opens on the place
// rather than the twists.
int PlaceCounter(Ref<PlaceDefinition> place) {
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  return save && save->locationCounters ? save->locationCounters->Get(place) : 0;
}

}  // namespace

// A value above 0 becomes part of the key: Foe with 2 reads "Foe2", with 0 plain "Foe". The value
// is not kept, so it affects only this line's label and not the page behind it.
void CodexEntryButton::Fill(Ref<PlaceDefinition> place, CodexCategory shown, int position, int value) {
  std::string key = CodexKey(shown);
  if (value > 0) key += ToText(value);
  const Ref<CodexEntry> row = CodexTable::Get(place, key);
  if (shown == CodexCategory::Twists) {
    // The twists' line is named by the UI texts; the book's own row is needed only when that entry
    // is missing.
    const auto text = UiTextTable::Get(codex_keys::kTwistEntryKey);
    label->SetText(text ? text->text : row->title);
  } else if (shown == CodexCategory::FirstChoice || shown == CodexCategory::SecondChoice) {
    label->SetText(row->subtitle);
  } else if ((shown == CodexCategory::Place || shown == CodexCategory::Goal) && !row->subtitle.empty()) {
    // The title "X" with the subtitle "Y" reads "X (Y)". With an empty subtitle the last branch
    // shows "X" alone.
    label->SetText(row->title + std::string(codex_keys::kSubtitleOpening) + row->subtitle +
                   std::string(codex_keys::kSubtitleClosing));
  } else {
    label->SetText(row->title);
  }
  category = shown;
  index = position;
}

// The book's lines take their palette colours whole, transparency and all, unlike the panels that only tint.
void CodexEntryButton::SetHighlighted(bool on) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  highlight->SetEnabled(on);
  label->color = on ? palette->codexEntryLabelSelectedColor : palette->codexEntryLabelColor;
  frame->color = on ? palette->codexEntryFrameSelectedColor : palette->codexEntryFrameColor;
}

void CodexEntryButton::Shrink() { GetTransform()->SetLocalScale(Vec3(kSmallScale)); }
void CodexEntryButton::ResetScale() { GetTransform()->SetLocalScale(Vec3(1)); }

// Both clicks and selection pass through here, so a restricted tutorial holds back either one
// unless this line is its target.
void CodexEntryButton::Choose() {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  chosenHandler(this, category);
}

void CodexEntryButton::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

// Being selected counts as choosing, so the line's page opens at once. Losing the selection does
// nothing here, as CodexPanel::ChooseEntry takes the highlight off.
void CodexEntryButton::SetSelected(bool selected) {
  if (selected) Choose();
}

void CodexPanel::Init() {
  for (const auto& entry : entries) entry->SetChosenHandler({this, &CodexPanel::ChooseEntry});
  // The foe's page is not among these: it comes later through AttachExtraPage, which ties its
  // arrows itself.
  const List<Ref<CodexPage>> pages = {Ref<CodexPage>(articlePage), Ref<CodexPage>(choicePage), Ref<CodexPage>(pathPage),
                                      Ref<CodexPage>(twistPage)};
  for (const auto& page : pages)
    page->SetArrowActions({this, &CodexPanel::ShowPrevious}, {this, &CodexPanel::ShowNext});
  choicePage->SetCardHandler({this, &CodexPanel::SelectCategory});
  selection = New<SelectionGroup>();
  selection->Configure(
      {.horizontal = false, .secondFlag = false, .wrap = false, .columns = 0, .snapToShortLine = true});
  closePrompt->SetAction(InputActionId::Cancel);
}

// Clearing first makes a later call replace the action instead of adding a second one.
void CodexPanel::SetCloseAction(Callback<void()> action) {
  closeButton->ClearClickHandlers();
  closeButton->AddClickHandler(action);
}

void CodexPanel::AttachExtraPage(Ref<CodexExtraPage> page) {
  // Each place entered brings its own foe's page: the one before goes, or it would stay under the new one for good.
  if (extraPage && extraPage != page) Destroy(extraPage->GetGameObject());
  const Ref<RectTransform> rect = page->GetRectTransform();
  rect->SetParent(extraPageAnchor, /*keepWorldPose=*/false);
  rect->SetSizeDelta({0, 0});
  rect->SetLocalPosition({0, 0, 0});
  rect->SetLocalScale(Vec3(1));
  extraPage = page;
  page->SetArrowActions({this, &CodexPanel::ShowPrevious}, {this, &CodexPanel::ShowNext});
  // The page stays hidden until ShowPage is asked for the foe, so attaching it does not cover the
  // page being read.
  page->SetActiveIfChanged(false);
}

// The place needs a header row, which CodexLauncher::ShowPageFor checks before calling. The place
// and the kind must be stored before Rebuild, which lists the sections from them and already fills
// the first page.
void CodexPanel::Open(Ref<PlaceDefinition> shown, int kind) {
  place = shown;
  const Ref<CodexEntry> header = CodexTable::Get(place, codex_keys::kHeaderKey);
  titleLabel->SetText(header->title);
  introLabel->SetText(header->text);
  sceneKind = kind;
  Rebuild();
  pathPage->Build(kind);
}

void CodexPanel::Rebuild() {
  currentEntry = nullptr;
  // News of an option can come before the run has entered a place; the list then waits for the book's place.
  if (place) BuildEntries(place, sceneKind);
  RefreshChoiceMarks();
}

void CodexPanel::RefreshChoiceMarks() {
  const int taken = CodexChoiceValue(codex_keys::kChoiceVariable);
  choicePage->firstCard->unavailableMarker->SetActive(false);
  choicePage->secondCard->unavailableMarker->SetActive(false);
  if (taken == 1) choicePage->secondCard->SetMarked(true);
  if (taken == 2) choicePage->firstCard->SetMarked(true);
}

// Fill sets neither size nor colours, so without this a button that was shrunk for an option would
// stay small when it next shows another section. Hiding all of them also covers a new list that is
// shorter than the last.
void CodexPanel::ResetEntries() {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  for (const auto& entry : entries) {
    entry->SetActiveIfChanged(false);
    entry->ResetScale();
    entry->highlight->SetEnabled(false);
    entry->label->color = palette->codexEntryLabelColor;
    entry->frame->color = palette->codexEntryFrameColor;
  }
  currentEntry = nullptr;
}

// For kind 3 with a counter of 2, the place reached and option 1 taken, the list is Twists, Place,
// Goal, Choice, FirstChoice, Briefing, Foe, Path, so lastIndex is 7. Before the place is reached,
// with a counter of 0 and nothing taken, it is Place, Goal, Choice, both options and Briefing, and
// lastIndex is 5.
void CodexPanel::BuildEntries(Ref<PlaceDefinition> shown, int kind) {
  using enum CodexCategory;
  ResetEntries();
  SelectionGroup::Items items;
  const int counter = PlaceCounter(shown);
  const bool reached = PlaceReached();
  // The number of items so far is both the button to use and the index it stores, which keeps the
  // two equal for ShowPrevious and ShowNext. The longest list takes nine buttons, so there must be
  // at least that many entries.
  const auto add = [&](CodexCategory category, int value = 0, bool small = false) {
    const int index = items.Count();
    const Ref<CodexEntryButton> entry = entries[index];
    entry->Fill(shown, category, index, value);
    entry->SetActiveIfChanged(true);
    items.Add(entry);
    if (small) entry->Shrink();
    return index;
  };

  if (kind == 1 || kind == 3 || kind == 4) {
    if (counter >= 1) add(Twists);
    add(Place);
    add(Goal);
    add(Choice);
    const int taken = CodexChoiceValue(kind == 1 ? codex_keys::kBattleChoiceVariable : codex_keys::kChoiceVariable);
    // With nothing taken both options are listed, except in a reached place of kind 1, which lists
    // neither. Once one is taken, the other is left out.
    if (taken == 0 && !(kind == 1 && reached)) {
      add(FirstChoice, 0, true);
      add(SecondChoice, 0, true);
    } else if (taken == 1) {
      add(FirstChoice, 0, true);
    } else if (taken == 2) {
      add(SecondChoice, 0, true);
    }
    const int briefing = add(Briefing);
    if (!reached) {
      lastIndex = briefing;
    } else {
      // Kind 3 labels its foe by the option taken, so 2 reads "Foe2" and 0 plain "Foe". Kinds 1
      // and 4 read "Foe1".
      add(Foe, kind == 3 ? taken : 1, true);
      lastIndex = add(Path);
    }
  } else if (kind == 2) {
    add(Place);
    add(Briefing);
    const auto sceneC = SceneControllerC::HasInstance() ? SceneControllerC::Instance() : nullptr;
    if (reached && sceneC && sceneC->IsPropPageReady()) add(Foe);
    // Before the place is reached the list ends with Briefing at index 1. Afterwards Path ends it,
    // at 2, or at 3 when the foe is listed too.
    lastIndex = reached ? add(Path) : 1;
  }
  selection->SetItems(items);
  // A place of no known kind lists nothing, so nothing is chosen.
  if (items.IsEmpty()) return;
  // A book opens on the place's twists once there are any, also where its list has no line of their own.
  ChooseEntry(entries[0], counter >= 1 ? Twists : Place);
}

Ref<CodexEntryButton> CodexPanel::FindEntry(CodexCategory category) const {
  // Hidden entries keep the sections of an earlier place, so only the listed ones count.
  return entries.Find([category](Ref<CodexEntryButton> entry) {
    return entry->GetGameObject()->ActiveSelf() && entry->Category() == category;
  });
}

// A section that is not listed is passed over without a sound and the shown page stays, so callers
// need not check first.
void CodexPanel::SelectCategory(CodexCategory category) {
  if (const auto entry = FindEntry(category)) ChooseEntry(entry, category);
}

// Reopening the book returns to the line read last as long as it is still listed. Otherwise it
// tries the twists, which changes nothing where they have no line.
void CodexPanel::SelectCurrentOrDefault() {
  if (!currentEntry) return SelectCategory(CodexCategory::Twists);
  if (const auto entry = FindEntry(currentEntry->Category())) return ChooseEntry(entry, entry->Category());
  SelectCategory(CodexCategory::Twists);
}

// The category is passed apart from the entry because BuildEntries may open the twists on a first
// line that stands for Place. The old line loses its highlight before currentEntry moves on, since
// afterwards nothing would point to it.
void CodexPanel::ChooseEntry(Ref<CodexEntryButton> entry, CodexCategory category) {
  if (currentEntry && currentEntry != entry) currentEntry->SetHighlighted(false);
  selection->SetCurrent(entry);
  PlayEffect(sounds::kCodexClick);
  currentEntry = entry;
  entry->SetHighlighted(true);
  ShowPage(category, entry->Index());
}

void CodexPanel::ShowOnly(Ref<UiPanel> page) {
  const List<Ref<UiPanel>> pages = {Ref<UiPanel>(articlePage), Ref<UiPanel>(choicePage), Ref<UiPanel>(pathPage),
                                    Ref<UiPanel>(twistPage), Ref<UiPanel>(extraPage)};
  for (const auto& each : pages) {
    // The foe's page is empty until one has been attached.
    if (each) each->SetActiveIfChanged(each == page);
  }
}

void CodexPanel::ShowPage(CodexCategory category, int index) {
  switch (category) {
    case CodexCategory::Choice:
      ShowOnly(choicePage);
      choicePage->Fill(place, category, index, lastIndex);
      break;
    case CodexCategory::Path:
      ShowOnly(pathPage);
      pathPage->Fill(place, category, index, lastIndex);
      break;
    case CodexCategory::Foe:
      // This test must come before ShowOnly, which would hide all the pages if given an empty one.
      // The page shown before stays instead.
      if (!extraPage) return;
      ShowOnly(extraPage);
      extraPage->Fill(place, category, index, lastIndex);
      break;
    case CodexCategory::Twists:
      ShowOnly(twistPage);
      twistPage->Fill(place, category, index, lastIndex);
      break;
    // Place, Goal, Briefing and the two options are all plain articles.
    default:
      ShowOnly(articlePage);
      articlePage->Fill(place, category, index, lastIndex);
      break;
  }
}

// On the first line the clamp turns -1 into 0, so that line is chosen again rather than one
// outside the list. ShowNext does the same at lastIndex.
void CodexPanel::ShowPrevious() {
  if (!currentEntry) return;
  const int index = std::clamp(currentEntry->Index() - 1, 0, lastIndex);
  ChooseEntry(entries[index], entries[index]->Category());
}

void CodexPanel::ShowNext() {
  if (!currentEntry) return;
  const int index = std::clamp(currentEntry->Index() + 1, 0, lastIndex);
  ChooseEntry(entries[index], entries[index]->Category());
}

void CodexPanel::PressClose() { closeButton->Click(); }

// Left and Right move through the list like Up and Down, in keeping with the prompts on the page
// arrows. The answer is true for releases and unused actions as well, so the open book lets none
// of what reaches it count as unhandled.
bool CodexPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return true;
  if (id == InputActionId::Up || id == InputActionId::Left) selection->Navigate(NavDirection::Up);
  if (id == InputActionId::Down || id == InputActionId::Right) selection->Navigate(NavDirection::Down);
  return true;
}

}  // namespace pebblor
