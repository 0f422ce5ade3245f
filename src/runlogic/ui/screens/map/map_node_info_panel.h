#pragma once

#include <string_view>

#include "runlogic/data/run/command_type.h"
#include "runlogic/map/view/map_marker.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CharacterOffer;
class EncounterRecord;
class GamepadPrompt;
class Image;
class TextLabel;
class UiButton;

/// The title of a type of node. It hides for a type that has none.
class CommandKindLabel final : public UiPanel {
 public:
  /// A stop that holds more than one fight says how many beside its kind.
  void Show(CommandType type, int fights = 0);

  Ref<TextLabel> text;
};

/// The map's side panel: what a node holds, and the button that travels there.
class MapNodeInfoPanel final : public UiPanel {
 public:
  /// The title of an encounter that is at no place.
  static constexpr std::string_view kNowhereKey = "MapNowhere";
  /// What it says of a stop that the party cannot travel to yet, in place of the travel button.
  static constexpr std::string_view kOutOfReachKey = "MapOutOfReach";
  /// What it says of a journey on which someone waits for the party, before the stop itself.
  static constexpr std::string_view kVisitOnTheWayKey = "MapVisitOnTheWay";
  static constexpr std::string_view kVisitorToken = "{visitor}";
  /// The book's word for the stop whose fights end a run's first map.
  static constexpr std::string_view kGateKeyword = "Gate";

  void Init();
  void SetTravelHandler(MapNodeTravelHandler handler) { travelHandler = handler; }

  /// Showing the same node again without `canTravel` hides the panel.
  void ShowNode(Ref<RunMapNode> node, Ref<RunMapNode> standingOn, bool canTravel);
  void ShowEncounter(Ref<EncounterRecord> encounter);
  void ShowWithoutButton();
  void Hide();

  void ConfirmTravel();
  /// As if the travel button had been clicked.
  void PressTravel();
  /// Whether the panel offers to travel to this node.
  bool OffersTravelTo(Ref<RunMapNode> node) const;
  void PlayClickSound();

  Ref<TextLabel> title;
  Ref<CommandKindLabel> kindLabel;
  Ref<Image> dieClassIcon;
  Ref<UiButton> travelButton;
  /// Says why a stop out of reach offers no travel.
  Ref<TextLabel> outOfReachText;
  /// Says who comes first on the way to a stop within reach, where that is known.
  Ref<TextLabel> visitText;
  /// Says what a gate is: its name alone told a player nothing of the fights in a row that end the first map.
  Ref<TextLabel> kindNote;
  Ref<GamepadPrompt> prompt;
  /// On while an encounter is shown.
  Ref<GameObject> encounterFrame;
  Ref<Component> nodeModePart;

 private:
  void ShowClassOf(const PlaceDefinition& place);
  void ShowOutOfReach(bool shown);
  void ShowKindNote(CommandType type);
  /// Names the visitor who waits between the two stops; with no journey or no visitor it says nothing.
  void ShowVisitOnTheWay(Ref<RunMapNode> from, Ref<RunMapNode> to);
  /// The one who will meet the party on the way, whether the story brings them or they wait on the link.
  static Ref<CharacterOffer> VisitorOnTheWay(Ref<RunMapNode> from, Ref<RunMapNode> to);

  Ref<RunMapNode> shownNode;
  Ref<RunMapNode> currentNode;
  MapNodeTravelHandler travelHandler;
};

}  // namespace pebblor
