#pragma once

#include <string_view>

#include "runlogic/data/run/command_type.h"
#include "runlogic/map/view/map_marker.h"

namespace pebblor {

class CommandTemplate;
class PathLine;
class RunMapNodeLook;

enum class RunMapNodeState {
  None = 0,
  Plain = 1,
  Reachable = 2,
  Unvisited = 3,
  Goal = 4,           ///< The end of the first map.
  GeneratedGoal = 5,  ///< The end of the follow-up map.
  Closed = 6,
  Current = 7,
};

/// The line that was first drawn towards a node.
struct RunMapNodeLink {
  Ref<PathLine> line;
  Ref<RunMapNode> target;
};

/// One place on the run map's route: its content, the look of its state, and the lines to the next nodes. The view
/// decides what its state is and what a click means. A goal look, once shown, is never taken down.
class RunMapNode final : public ClickableMapMarker {
 public:
  /// How far along a node's forward axis its lines begin and end.
  static constexpr float kLineEndOffset = 0.004f;
  /// The properties of a line's material.
  static constexpr std::string_view kLineDashShare = "dashShare";
  static constexpr std::string_view kLineDashPace = "dashPace";
  static constexpr std::string_view kLineDashesPerUnit = "dashesPerUnit";

  /// A record without a type gets the one that its category calls for.
  void SetData(Ref<CommandTemplate> content);
  void SetState(RunMapNodeState newState);
  RunMapNodeState GetState() const { return activeLook ? state : RunMapNodeState::None; }
  void HideLook();
  /// The player stands here, and the next nodes become the choices.
  void MarkAsCurrent();
  void MarkVisited();
  void SetReachable(bool reachable);
  /// Turns `plainNodes` plain, here and in all the nodes ahead.
  void ResetPlainNodes();
  void Enter();

  void SetOutgoing(List<Ref<RunMapNode>> next);
  List<Ref<ISelectableItem>> GetOutgoingItems() const;

  void SetChosen(bool chosen) override;
  void SetFaded(bool faded);
  void SetTypeHighlight(bool on, bool self);
  void SetTargetMarkerActive(bool active) { targetMarker->SetActive(active); }

  void SetGraphicsVisible(bool visible);
  void RefreshColors();
  void ResetLineColors();
  /// Draws the lines to the next nodes that can still be reached; without `show`, the lines of the past.
  void ShowLinks(bool show, bool strong);
  /// Draws line `lineIndex` to the target or, without `fromList`, the line along which the player travelled.
  void ShowLinkLine(Ref<RunMapNode> target, bool fromList, int lineIndex, bool strong);
  void ShowPastLinks();
  /// Lights the line to the target. Without a target, gives all lines the normal colour or the dimmed one.
  void HighlightLink(Ref<RunMapNode> target, bool ahead, bool normal);
  Ref<PathLine> FindLinkLine(Ref<RunMapNode> target) const;

  Ref<PathLine> travelLine;
  /// At least as many as there are next nodes.
  List<Ref<PathLine>> linkLines;
  Ref<RunMapNodeLook> plainLook;
  Ref<RunMapNodeLook> reachableLook;
  Ref<RunMapNodeLook> unvisitedLook;
  Ref<RunMapNodeLook> generatedGoalLook;
  Ref<RunMapNodeLook> goalLook;
  Ref<RunMapNodeLook> closedLook;
  Ref<RunMapNodeLook> currentLook;
  /// Shown while a tip names this place.
  Ref<GameObject> targetMarker;
  /// Keeps the node out of the search for open events.
  bool excluded = false;

  Ref<CommandTemplate> record;
  CommandType nodeType = CommandType::None;
  List<Ref<RunMapNode>> outgoing;
  List<Ref<RunMapNode>> incoming;
  List<Ref<RunMapNode>> plainNodes;
  Ref<MapLinkMarker> incomingLinkMarker;
  /// Steps from the start through open nodes; 0 also for a node that can no longer be reached.
  int depth = 0;
  bool visited = false;
  bool isCurrent = false;

 private:
  Ref<RunMapNodeLook> LookFor(RunMapNodeState shown) const;
  void StretchLine(Ref<PathLine> line, Ref<RunMapNode> target) const;
  Vec3 LineEnd() const;

  List<RunMapNodeLink> links;
  Ref<RunMapNodeLook> activeLook;
  RunMapNodeState state = RunMapNodeState::None;
};

}  // namespace pebblor
