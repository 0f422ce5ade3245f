#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Gear;
class GearDefinition;
class Image;
class KeywordLabel;
class KeywordTooltipStack;
class RelicDefinition;
class RelicIcon;
class TextLabel;
class UiButton;

/// Explains a gear, with all its keywords at once. It can page through a list. The owner switches it on after a show.
class GearDetailPanel : public UiPanel {
 public:
  void Init();
  void BindTooltipStack();
  /// These two end any paging. Without a gear they switch the card off.
  void ShowDefinition(Ref<GearDefinition> gear);
  void ShowGear(Ref<Gear> gear);
  /// Switches the card on, or off for an empty list.
  void ShowList(const List<Ref<GearDefinition>>& list);
  void Previous() { ShowPage(index - 1); }
  void Next() { ShowPage(index + 1); }
  void Reset();
  void ClearTooltips();

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<KeywordTooltipStack> tooltipStack;
  /// Both may be left out.
  Ref<UiButton> previousButton;
  Ref<UiButton> nextButton;

 private:
  void ShowPage(int page);
  void UpdatePageButtons();
  void Fill(Ref<GearDefinition> row, Ref<Gear> gear = nullptr);

  List<Ref<GearDefinition>> entries;
  int index = 0;
};

/// Explains a relic, with all its keywords at once. The owner switches it on after a show.
class RelicDetailPanel : public UiPanel {
 public:
  void Init();
  void BindTooltipStack();
  /// Without a relic it switches the card off.
  void Show(Ref<RelicDefinition> relic);
  void Clear();
  void ClearTooltips();

  Ref<RelicIcon> icon;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<KeywordTooltipStack> tooltipStack;
};

}  // namespace pebblor
