#pragma once

#include "engine/scene/component.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class GamepadPrompt;
class KeywordDefinition;
class Prefab;
class ScrollView;
class ScrollingList;
class SelectionGroup;
class TextLabel;

/// A keyword's name and what it means.
class KeywordCatalogueEntry final : public UiPanel {
 public:
  void Bind(Ref<KeywordDefinition> row);

  Ref<TextLabel> nameLabel;
  Ref<TextLabel> description;
};

/// Every keyword on one strip, by category, with a jump button to the first of each category but the first.
class KeywordCatalogueList final : public Component {
 public:
  void Init();
  void Build();
  void DestroyEntries();
  void ResetScroll();
  void OnScrollChanged(Vec2 position);
  void Scroll(Vec2 vector);
  Ref<SelectionGroup> Group() const;

  Ref<Prefab> entryPrefab;
  Ref<ScrollingList> jumpList;
  Ref<RectTransform> content;
  Ref<ScrollView> scrollView;
  Ref<GameObject> leftArrow;
  Ref<GameObject> rightArrow;
};

/// The keywords of the game's rules.
class CompendiumKeywordTab final : public CompendiumTab {
 public:
  void Init() override;
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool SectionFocus() const { return sectionFocus; }
  bool CancelStaysInTab() const override { return sectionFocus; }

  Ref<KeywordCatalogueList> keywordList;
  Ref<GamepadPrompt> sectionPrompt;

 private:
  bool sectionFocus = false;
};

}  // namespace pebblor
