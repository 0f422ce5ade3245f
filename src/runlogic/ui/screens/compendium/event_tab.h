#pragma once

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class EventPoolMarker;
class Image;
class LocalizedLabel;
class PlaceDefinition;
class SelectionGroup;
class TextLabel;

/// A place with events, as a button of the event tab.
class PlaceButtonCell final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  Ref<PlaceDefinition> Place() const { return place; }
  void HideMarker() { SetMarker(false); }
  void Bind(Ref<PlaceDefinition> row);
  void SetMarker(bool on) { marker->SetActive(on); }
  void SetClickAction(Callback<void(Ref<PlaceButtonCell>)> action) { clickAction = action; }

  void OnPointerClick(PointerEvent& event) override;
  void Choose() { clickAction(this); }
  void SetSelected(bool selected) override;
  void Submit(bool) override {}

  Ref<Image> picture;
  Ref<TextLabel> title;
  Ref<GameObject> marker;

 private:
  Ref<PlaceDefinition> place;
  Callback<void(Ref<PlaceButtonCell>)> clickAction;
};

/// The chosen place's picture with a marker on each of its event pools, and how often its events were opened.
class PlaceEventMap final : public UiPanel {
 public:
  void ResetMarkers();
  void Show(Ref<PlaceDefinition> place);
  void HideMarkers();

  Ref<TextLabel> title;
  Ref<TextLabel> description;
  Ref<Image> picture;
  Ref<LocalizedLabel> visitLabel;
  List<Ref<EventPoolMarker>> markers;
};

/// The places that hold events, each drawn with its event pools.
class CompendiumEventTab final : public CompendiumTab {
 public:
  /// The places, by key, in the order of the grid.
  static constexpr std::string_view kKeys[] = {"WishingPond",  "NightMarket", "Observatory",
                                               "CometHarbour", "Thornwell",   "Inkwell"};

  void Init() override;
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OnPlaceSelected(Ref<PlaceButtonCell> cell);
  Ref<PlaceButtonCell> CurrentEntry() const { return currentEntry; }

  List<Ref<PlaceButtonCell>> entries;
  Ref<PlaceEventMap> map;

 private:
  void Build();

  Ref<PlaceButtonCell> currentEntry;
  Ref<SelectionGroup> entryGroup;
};

}  // namespace pebblor
