#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/selectable_item.h"

namespace pebblor {

class CharacterProfile;
class MapMarker;
class Material;
class PlaceDefinition;
class Renderer;
class RunMapNode;
class SpriteRenderer;
class UnlockGroup;

using MapMarkerClickHandler = Callback<void(Ref<MapMarker> marker, bool reachable, bool selected)>;
using MapNodeTravelHandler = Callback<void(Ref<RunMapNode> node, bool enter)>;
using MapInputCheck = Callback<bool()>;

/// Shows, in the colour of its unlock group, that something awaits at a place.
class MapProgressBadge final : public CachedBehaviour {
 public:
  void Show(Ref<UnlockGroup> group);

  Ref<SpriteRenderer> badgeRenderer;
  Ref<GameObject> extraObject;
};

/// Anything that stands on the run map.
class MapMarker : public CachedBehaviour {
 public:
  void SetPlace(Ref<PlaceDefinition> newPlace, int placeIndex);
  /// Whether its information is on show. This is not the gamepad's focus.
  virtual void SetChosen(bool chosen) { selected = chosen; }
  void RefreshProgress();

  Ref<MapProgressBadge> progressBadge;
  Ref<PlaceDefinition> place;
  /// The place's position among the map's places.
  int index = 0;
  bool selected = false;
};

/// A place beside the route.
class MapDecoration final : public MapMarker {};

/// A marker that the player can click, or focus and submit, to see what it holds.
class ClickableMapMarker : public MapMarker, public ISelectableItem, public IPointerClickHandler {
 public:
  /// How long the marker waits, after a click that put the guide's last words away, for the map to be the player's.
  static constexpr float kWordsGoingSeconds = 2.0f;

  /// Whether the map that the marker stands on takes a choice now. A click while it does not changes nothing, lest
  /// the marker believe itself chosen while the map shows nothing of it.
  bool MapTakesInput() const { return mapTakesInput(); }

  /// Toggles the selection and tells the click handler, unless play is blocked or a tutorial points elsewhere. A click
  /// that puts away the guide's words, such as a tip said as the map comes back, chooses the marker once they have
  /// gone.
  void Click();
  void SetFocused(bool focused) { focusObject->SetActive(focused); }

  void SetSelected(bool focused) override { SetFocused(focused); }
  void Submit(bool pressed) override;
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> focusObject;
  MapMarkerClickHandler clickHandler;
  /// The map's own answer to whether it takes a choice; the game may take input a while before the map does again.
  MapInputCheck mapTakesInput;
  /// Whether it is a next choice from where the player stands. Only nodes ever are.
  bool isReachable = false;

 private:
  void PlayClickSound() const;
  /// Clicks once the guide's words have gone and the map is the player's, if the click ended them.
  FloatCoroutine ClickOnceTheWordsHaveGone();

  bool clickWaits = false;
};

/// Sits on a route along which a character waits with a deal.
class MapLinkMarker final : public ClickableMapMarker {
 public:
  void Init();
  void SetNodes(Ref<RunMapNode> earlier, Ref<RunMapNode> later);
  /// The route lies behind the player.
  void MarkSpent();
  void SetChosen(bool chosen) override;

  Ref<Renderer> renderer;
  Ref<GameObject> selectionObject;
  Ref<CharacterProfile> displayRecord;
  /// The node that holds the offer, and the one from which it is reached.
  Ref<RunMapNode> from;
  Ref<RunMapNode> to;
  int layer = 0;
  bool spent = false;

 private:
  Ref<Material> material;
};

}  // namespace pebblor
