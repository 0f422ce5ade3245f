#pragma once

#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Component;
class Die;
class DieDefinition;
class DieSheetPanel;
class GameObject;
class Image;
class SelectionGroup;
class TextLabel;
class UpgradeTrackPanel;

/// Keywords on a small mark that the gamepad can focus.
class KeywordMark : public KeywordList, public ISelectableItem {
 public:
  void SetSelected(bool focused) override { SetActiveIfChanged(focused); }
  void Submit(bool) override {}
};

/// The first page of the die overlay: what the die does.
class DieDetailPanel : public UiPanel {
 public:
  void Init();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ShowDie(Ref<Die> die);
  void ShowRecord(Ref<DieDefinition> definition);

  Ref<TextLabel> nameText;
  Ref<TextLabel> subtitleText;
  Ref<Image> icon;
  Ref<DieSheetPanel> contents;
  /// Shown for a die that takes no gear, and explained by the extra keywords.
  Ref<GameObject> extraMarker;
  Ref<KeywordMark> extraKeywords;
  Ref<Image> classIcon;
  Ref<KeywordMark> classKeywords;
  /// Marks a Geode that would make a pair.
  Ref<Component> exclusiveMarker;
  /// Marks a class that is only the definition's.
  Ref<Component> inheritedMarker;
  Ref<SelectionGroup> selection;

 private:
  void ShowName(Ref<DieDefinition> definition);
  void ShowClass(Ref<Die> die);
};

/// The second page of the die overlay: who the die is, and how it can grow.
class DieDescriptionPanel : public UiPanel {
 public:
  void HideUpgradeTrack();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ShowDie(Ref<Die> die);
  void ShowRecord(Ref<DieDefinition> definition);

  Ref<TextLabel> descriptionLabel;
  Ref<TextLabel> nameLabel;
  Ref<Image> portrait;
  Ref<Image> classIcon;
  Ref<KeywordList> classKeywords;
  Ref<Component> partyClassMarker;
  Ref<Component> classChangedMarker;
  Ref<KeywordList> moreKeywords;
  Ref<TextLabel> extraLabel1;
  Ref<TextLabel> extraLabel2;
  Ref<UpgradeTrackPanel> upgradeTrack;

 private:
  void ShowTexts(Ref<DieDefinition> definition);
};

}  // namespace pebblor
