#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Component;
class Die;
class DieFace;
class GameObject;
class Image;
class KeywordDefinition;
class TextLabel;

/// A small count, as pips or as a number, that explains itself by the keyword of seals.
class LevelPipsPanel : public UiPanel {
 public:
  void Clear();
  void SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void HideAll();
  void HidePips();
  void ShowPips(int count);
  void ShowNumber(int value);
  void ShowNumberIfAny(int value);

  Ref<GameObject> pipGroup;
  Ref<GameObject> numberGroup;
  List<Ref<GameObject>> pips;
  Ref<TextLabel> numberText;
  Ref<KeywordList> keywords;
};

/// One entry of a face list: a face, how many sides carry it, and the state that the die has put it in.
class KeywordDetailPanel : public UiPanel, public ISelectableItem {
 public:
  void Reset();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  /// A count of 0 is not shown.
  void ShowFace(Ref<DieFace> face, int count, Ref<DieDefinition> definition);
  /// Compares the count with that of the die before its upgrade.
  void ShowUpgradeFace(Ref<DieFace> face, int count, Ref<DieDefinition> definition);
  void ShowDieFace(Ref<DieFace> face, int count, Ref<Die> die);
  void SetDimmed(bool dimmed);
  KeywordRows GetKeywords() const { return descriptionLabel->shownKeywords; }
  void ClearText() { descriptionLabel->SetText({}); }

  void SetSelected(bool focused) override;
  void Submit(bool) override {}

  Ref<Image> icon;
  Ref<GameObject> blockedMarker;
  Ref<KeywordList> keywords;
  Ref<GameObject> forcedMarker;
  Ref<GameObject> dimOverlay;
  Ref<TextLabel> countLabel;
  Ref<LevelPipsPanel> sealedBadge;
  Ref<TextLabel> nameLabel;
  Ref<KeywordLabel> descriptionLabel;
  Ref<GameObject> newMarker;
  Ref<GameObject> selectedMarker;
  /// The sizes of the count and of the sign before it.
  int countSize = 30;
  int signSize = 24;

 private:
  void ShowRow(Ref<DieFace> face, Ref<DieDefinition> definition, std::string_view description);
  void ShowCount(std::string_view format, int count, int before = 0);
  void ExplainFirst(std::string_view keyword);
};

/// The faces of a die, one entry for each distinct face, the commonest first.
class KeywordListPanel : public UiPanel {
 public:
  void ResetEntries();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  /// These three give the entries that they filled.
  SelectionGroup::Items ShowFaceCounts(List<FaceCount> counts, int firstIndex, Ref<DieDefinition> definition);
  SelectionGroup::Items ShowUpgradeFaceCounts(List<FaceCount> counts, int firstIndex, Ref<DieDefinition> definition);
  SelectionGroup::Items ShowDieFaceCounts(List<FaceCount> counts, Ref<Die> die, int firstIndex);
  /// In the given order, without counts.
  void ShowFaces(const List<Ref<DieFace>>& faces, Ref<DieDefinition> definition);
  void Clear();
  List<Ref<KeywordDefinition>> CollectKeywords() const;

  List<Ref<KeywordDetailPanel>> entries;
  /// Each stands in for the entry of its index while that is empty.
  List<Ref<GameObject>> placeholders;

 private:
  template <class Show>
  SelectionGroup::Items Fill(List<FaceCount> counts, int firstIndex, Show show);
  Ref<KeywordDetailPanel> TakeEntry(int index);
};

/// A face in a `FaceRowList`. All but the icon may be left out.
class FaceRow : public UiPanel {
 public:
  /// With a die, it also tells how many of these faces are sealed.
  void Show(Ref<DieFace> face, Ref<DieDefinition> definition, Ref<Die> die);

  Ref<Image> icon;
  Ref<TextLabel> nameLabel;
  Ref<KeywordLabel> descriptionLabel;
  Ref<TextLabel> sealedLabel;
  List<Ref<Component>> markers;  ///< Switched off by every show.
};

/// A plainer list of faces, in the order given and without counts. It hides when it has none.
class FaceRowList : public UiPanel {
 public:
  void ShowFaces(const List<FaceCount>& counts, Ref<DieDefinition> definition, Ref<Die> die);
  void HideAll();

  List<Ref<FaceRow>> rows;
};

}  // namespace pebblor
