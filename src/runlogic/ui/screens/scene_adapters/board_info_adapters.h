#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Cell;
class CellItem;
class CellOverlayInfoPanel;
class ConsumableDefinition;
class EncounterRecord;
class GameObject;
class Image;
class KeywordLabel;
class Light;
class Renderer;
class StageDefinition;
class Sprite;
class SpriteBoardObject;
class StatusEffectDefinition;
class StatusEffectListPanel;
class TextLabel;
class TwoLabelPanel;
class UnlockGroupEntry;

/// An icon, a title and a rule text: what a potion or a marked item does.
class AttachedRulePanel final : public UiPanel {
 public:
  void Show(Ref<ConsumableDefinition> consumable);
  /// Explains why the item outlasts the turn or cannot be taken, or else what an item of a rarer kind is. It leaves
  /// the panel alone for an ordinary item of a common kind.
  void Show(Ref<CellItem> item);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<KeywordLabel> description;

 private:
  void Fill(Ref<Sprite> sprite, std::string name, std::string_view text);
};

/// The board's side panel. It shows one thing at a time: a potion, an item, an overlay, or else the run's statuses.
class StatusPanelAdapter final : public CachedBehaviour {
 public:
  void Init();
  /// Follows the run's status list, when there is one.
  void Subscribe();
  void Unsubscribe();
  /// The panel comes back to this potion when the pointer leaves an item or a cell.
  void Show(Ref<SpriteBoardObject> object);
  void ShowCellItem(Ref<CellItem> item, bool entering);
  void ShowCell(Ref<Cell> cell, bool entering);
  void Clear();
  void ClearToPlaceholder();
  void UpdatePlaceholder();
  void SetSelectionHandler(NavigateOutHandler handler);
  Ref<SelectionGroup> GetSelectionGroup() const;
  bool HasEntries() const;
  void SetStatusListActive(bool active);
  /// While the key that shows the details is held, the symbols of a status's words are explained, as the pointer on
  /// them does. A cell's effect explains its own as it shows.
  void ExplainTerms(bool shown);

  Ref<GameObject> placeholder;
  Ref<AttachedRulePanel> detailPanel;
  Ref<AttachedRulePanel> itemPanel;
  Ref<StatusEffectListPanel> statusList;
  Ref<CellOverlayInfoPanel> overlayPanel;

 protected:
  void OnDestroy() override;

 private:
  void OnStatusesChanged(const List<Ref<StatusEffectDefinition>>& rows);
  List<Ref<UiPanel>> Views() const;
  void ShowOnly(Ref<UiPanel> view);

  Ref<SpriteBoardObject> remembered;
};

/// The marks of the place that an encounter belongs to: one mark has a look of its own, several are listed.
class UnlockGroupsPanel final : public UiPanel {
 public:
  void Reset();
  void Show(Ref<EncounterRecord> record);
  /// For an encounter without marks.
  void ShowEmpty();

  Ref<UnlockGroupEntry> singleEntry;
  List<Ref<UnlockGroupEntry>> entries;
  Ref<GameObject> singleGroupObject;
  Ref<GameObject> multiGroupObject;
  /// Both optional.
  Ref<GameObject> emptyObject;
  Ref<GameObject> filledObject;
};

/// Tints the board's light by the marks of the encounter.
class LightColourAdapter final : public CachedBehaviour {
 public:
  void Show(Ref<EncounterRecord> record);
  void Reset();
  /// Without a palette they leave the lights as they are.
  void ApplyFirstColour();
  void ApplySecondColour();
  void ApplyThirdColour();

  Ref<UnlockGroupsPanel> groupsPanel;
  List<Ref<Light>> lights;
  List<Ref<Renderer>> renderers;

 private:
  void Apply(Color color);
};

/// Shows an encounter's title and text.
class TitledTextAdapter final : public CachedBehaviour {
 public:
  void Show(Ref<EncounterRecord> record);
  void ShowStage(Ref<StageDefinition> stage);
  void Clear();
  /// While the key that shows the details is held, the text's symbols are explained, as the pointer on them does.
  void ExplainTerms(bool shown);

  Ref<TwoLabelPanel> panel;
};

}  // namespace pebblor
