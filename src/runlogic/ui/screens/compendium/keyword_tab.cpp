#include "runlogic/ui/screens/compendium/keyword_tab.h"

#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"

namespace pebblor {
namespace {

/// Followed by a category's name, the caption of the button that jumps to it.
constexpr std::string_view kJumpPrefix = "CompendiumKeywords";

}  // namespace

void KeywordCatalogueEntry::Bind(Ref<KeywordDefinition> row) {
  nameLabel->SetText(row->name);
  // As stored: a row whose words name what only a die on show knows, as a Geode pair's partners do, is kept out of
  // the book by its data.
  description->SetText(row->description);
}

void KeywordCatalogueList::Init() {
  jumpList->BindEntries();
  jumpList->content = content;
  jumpList->vertical = false;
  scrollView->onValueChanged.Add({this, &KeywordCatalogueList::OnScrollChanged});
  Build();
}

void KeywordCatalogueList::DestroyEntries() {
  for (const auto& entry : content->GetComponentsInChildren<KeywordCatalogueEntry>(true)) {
    Destroy(entry->GetGameObject());
  }
}

void KeywordCatalogueList::Build() {
  DestroyEntries();
  // The rows checked for the compendium, whether or not texts may name them.
  auto rows = KeywordTable::compendiumKeywords.Rows();
  rows.SortBy([](const Ref<KeywordDefinition>& row) { return static_cast<int>(row->category); });
  KeywordCategory previous = KeywordCategory::None;
  List<Ref<UiPanel>> heads;
  List<KeywordCategory> categories;
  for (const auto& row : rows) {
    const auto entry = Instantiate<KeywordCatalogueEntry>(entryPrefab, content);
    entry->Bind(row);
    if (row->category != previous) {
      previous = row->category;
      heads.Add(entry);
      categories.Add(previous);
    }
  }
  jumpList->SetItems(heads);
  // The scene has a button for each category; those without a head of their own are not offered.
  for (int i = 0; i < jumpList->entries.Count(); ++i) {
    const auto entry = jumpList->entries[i];
    entry->SetActiveIfChanged(i < heads.Count());
    if (i < heads.Count()) entry->button->SetLabelKey(std::string(kJumpPrefix) + EnumName(categories[i]));
  }
}

void KeywordCatalogueList::ResetScroll() { content->SetAnchoredPosition({0, 0}); }

void KeywordCatalogueList::OnScrollChanged(Vec2 position) {
  HorizontalStrip::ShowArrows(leftArrow, rightArrow, position.x);
}

void KeywordCatalogueList::Scroll(Vec2 vector) { HorizontalStrip::Scroll(content, vector); }

Ref<SelectionGroup> KeywordCatalogueList::Group() const { return jumpList->GetGroup(); }

void CompendiumKeywordTab::Init() {
  keywordList->Init();
  LabelBackButton();
  if (sectionPrompt) sectionPrompt->SetAction(InputActionId::FocusSection);
}

void CompendiumKeywordTab::OnShown() {
  CompendiumTab::OnShown();
  keywordList->ResetScroll();
}

bool CompendiumKeywordTab::OnInput(InputActionId id, Vec2 value, bool pressed, float) {
  return StripTabInput(sectionFocus, keywordList->Group(), {keywordList, &KeywordCatalogueList::Scroll}, id, value,
                       pressed);
}

}  // namespace pebblor
