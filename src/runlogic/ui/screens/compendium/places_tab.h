#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class EncounterTwist;
class GamepadPrompt;
class Graphic;
class Image;
class KeywordLabel;
class PlaceDefinition;
class SelectionGroup;
class TextLabel;
enum class AssetKind;

/// One twist of a place's fights, shown in full once the player has opened it.
class PlaceTwistCell final : public UiPanel {
 public:
  static constexpr Color kOpenTint{1, 1, 1, 1};
  static constexpr Color kClosedTint{0.5f, 0.5f, 0.5f, 1};

  void Bind(Ref<EncounterTwist> twist);
  void SetConnectorVisible(bool on);
  void SetConnectorTint(bool unlocked);
  void SetLocked(bool locked);
  void ShowHidden();

  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<Image> icon;
  Ref<Graphic> connector;
  Ref<GameObject> hiddenOverlay;
};

/// The twists of the place's fights, in their order, with those that the place's counter has not reached greyed out.
class PlaceTwistList final : public UiPanel {
 public:
  /// The kind of fights that each of the three great places holds.
  static AssetKind LevelOf(Ref<PlaceDefinition> place);

  void Show(Ref<PlaceDefinition> place);
  void HideAll();

  List<Ref<PlaceTwistCell>> cells;
};

/// A place in the places tab's list.
class CatalogueEntryCell final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Bind(Ref<PlaceDefinition> row);
  void RefreshLock();
  void SetLocked(bool locked);
  Ref<PlaceDefinition> Row() const { return place; }
  void SetMarkerActive(bool on);
  /// Quiet while the place's dice hold the focus.
  void SetMarkerQuiet(bool quiet) { QuietenMark(markerFader, quiet); }
  void SetHandlers(Callback<void(Ref<CatalogueEntryCell>)> click, Callback<void(Ref<CatalogueEntryCell>, bool)> submit);

  void OnPointerClick(PointerEvent& event) override;
  void Click();
  void SetSelected(bool selected) override;
  void Submit(bool) override { submitAction(this, true); }

  Ref<Image> icon;
  Ref<TextLabel> nameLabel;
  Ref<GameObject> lockedOverlay;
  Ref<GameObject> selectedMarker;
  /// Optional: fades the selected marker for its quiet look.
  Ref<CanvasGroup> markerFader;
  Ref<PlaceDefinition> place;
  bool unlocked = false;

 private:
  Callback<void(Ref<CatalogueEntryCell>)> clickAction;
  Callback<void(Ref<CatalogueEntryCell>, bool)> submitAction;
};

/// The chosen place: its picture and text, its twists and its dice.
class PlaceDetailPanel final : public UiPanel {
 public:
  void Init();
  void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action);
  Ref<SelectionGroup> DieGroup() const { return dieGroup; }
  void HideDieCells();
  void ShowPlace(Ref<PlaceDefinition> place);
  void ShowLocked();

  Ref<TextLabel> nameLabel;
  Ref<TextLabel> textLabel;
  Ref<Image> icon;
  Ref<PlaceTwistList> twists;
  List<Ref<CatalogueIconCell>> dieCells;
  Ref<GamepadPrompt> submitPrompt;
  Ref<RectTransform> layoutRoot;
  Ref<GameObject> lockedOverlay;

 private:
  Ref<SelectionGroup> dieGroup;
};

/// The three great places of the world. The gamepad moves between the list of places and the chosen place's dice.
class CompendiumPlacesTab final : public CompendiumTab {
 public:
  /// The three great places, by key, in the order in which the compendium shows them.
  static List<Ref<PlaceDefinition>> MainPlaces();
  /// The picture of a place in the compendium.
  static Ref<class Sprite> PictureOf(Ref<PlaceDefinition> place);

  void Init() override;
  void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) override;
  void FillEntries();
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OnEntrySelected(Ref<CatalogueEntryCell> entry);
  void OnEntrySubmitted(Ref<CatalogueEntryCell> entry, bool pressed);
  Ref<CatalogueEntryCell> CurrentEntry() const { return currentEntry; }
  bool DiceHaveFocus() const;
  bool CancelStaysInTab() const override { return DiceHaveFocus(); }

  List<Ref<CatalogueEntryCell>> entries;
  Ref<PlaceDetailPanel> detail;

 private:
  Ref<CatalogueEntryCell> currentEntry;
  Ref<SelectionGroup> entryGroup;
  Ref<SelectionGroup> activeGroup;
};

}  // namespace pebblor
