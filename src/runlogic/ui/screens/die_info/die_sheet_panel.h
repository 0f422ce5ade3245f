#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Component;
class Die;
class DieDefinition;
class DieTrait;
class DieUpgradeDefinition;
class GameObject;
class Gear;
class HoverCaption;
class Image;
class KeywordDefinition;
class KeywordListPanel;
class RectTransform;
class TextLabel;
class TypewriterText;

/// The trait at the top of a die sheet. Each show gives the header itself if there is a trait to focus.
class DieSheetHeader : public UiPanel, public ISelectableItem {
 public:
  void HideSelectedMarker();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  SelectionGroup::Items ShowDie(Ref<Die> die);
  SelectionGroup::Items ShowRecord(Ref<DieDefinition> definition, bool hideWhenNone);
  SelectionGroup::Items ShowTrait(Ref<DieTrait> trait);
  /// Marks whether an upgrade keeps the definition's trait, or brings its first.
  SelectionGroup::Items ShowUpgradeTrait(Ref<DieTrait> trait, Ref<DieDefinition> definition);
  void ShowPlaceholder();
  void SetSameTraitMarker(bool shown);
  List<Ref<KeywordDefinition>> GetKeywords() const;

  void SetSelected(bool focused) override;
  void Submit(bool) override {}

  Ref<TextLabel> titleLabel;
  Ref<KeywordLabel> descriptionLabel;
  Ref<GameObject> sameTraitMarker;
  /// What "Same trait" means, beside the tag while the pointer is on it; may be absent.
  Ref<HoverCaption> sameTraitNote;
  Ref<GameObject> newTraitMarker;
  Ref<GameObject> selectedMarker;

 private:
  void ShowTexts(std::string title, std::string_view description);
};

/// A header that types its trait out, for the tutorial.
class TutorialDieSheetHeader : public DieSheetHeader {
 public:
  FloatCoroutine TypeTrait(Ref<Die> die, Callback<void()> onTyped);

  Ref<TypewriterText> typewriter;
};

/// The gear that a die carries, at the foot of its sheet.
class GearInfoPanel : public UiPanel, public ISelectableItem {
 public:
  /// Gives the panel itself if there is a gear.
  SelectionGroup::Items Show(Ref<Gear> gear);
  void InsertCategoryKeyword(GearCategory category);
  void Clear();
  void HideHighlight();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  /// Writes the shown gear's text and keywords again, as after a change of the gear.
  void Rebuild();

  void SetSelected(bool focused) override;
  void Submit(bool) override {}

  /// Whatever the panel is showing the gear for; its owner keeps it here.
  Ref<Object> source;
  Ref<Image> icon;
  Ref<TextLabel> nameText;
  Ref<KeywordLabel> description;
  Ref<Image> categoryBadge;
  Ref<Component> badgeFrame;
  Ref<GameObject> highlight;

 private:
  void ShowBadge(bool shown);

  Ref<Gear> shownGear;
};

/// Describes a die: its trait, its faces and, in the views that have room, its gear. A show gives what can be focused.
class DieSheetPanel : public UiPanel {
 public:
  void Init();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  SelectionGroup::Items ShowDie(Ref<Die> die);
  SelectionGroup::Items ShowUpgrade(Ref<DieDefinition> definition, Ref<DieUpgradeDefinition> row);
  void ShowRecord(Ref<DieDefinition> definition, bool hideTraitWhenNone);
  void RestoreFaceListSize();
  void MoveHeaderIntoSheet();
  void MoveHeaderToSlot();
  KeywordRows CollectKeywords() const;

  Ref<KeywordListPanel> faceList;
  Ref<DieSheetHeader> header;
  Ref<GearInfoPanel> gearSection;
  /// The header's other place.
  Ref<RectTransform> headerSlot;

 private:
  Vec2 initialFaceListSize{0, 0};
};

}  // namespace pebblor
