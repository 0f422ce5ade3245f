#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CameraRig;
class Graphic;
class LocalizedLabel;
class PathLevel;
class PathLink;
struct PathRows;
class PathStep;
class PathStopButton;
class Transform;

using PathStopHandler = Callback<void(Ref<PathStopButton>)>;

/// One way out of a stop, drawn from it towards the stop it leads to: solid when it is always open, dashed when it
/// opens on a condition. Its colour tells whether it is idle, can be taken now, or has been travelled.
class PathLinkLine : public UiPanel {
 public:
  /// Takes both drawings back to the idle colour.
  void Init();
  /// Stretches and turns the line from one stop to the other, and picks its drawing.
  void Layout(Ref<RectTransform> fromRect, Ref<RectTransform> toRect);
  void HideAll();
  void ShowSolid();
  void ShowLocked();
  void ColourIdle();
  void ColourAvailable();
  void ColourTravelled();

  Ref<Graphic> solidGraphic;
  Ref<Graphic> lockedGraphic;
  Ref<RectTransform> solidRect;
  Ref<RectTransform> lockedRect;
  Ref<PathLink> link;
  Ref<Graphic> activeGraphic;
};

/// One stop of a path track. It shows one step of the track's table, owns the lines of the links that leave it, and
/// reports a click while it can be reached.
class PathStopButton : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  /// The sound of a stop being chosen.
  static constexpr std::string_view kClickSound = "Pick";

  const List<Ref<PathLinkLine>>& Lines() const { return lines; }
  Ref<PathStep> Step() const { return step; }
  void SetClickHandler(PathStopHandler handler) { clickHandler = handler; }

  void ResetVisuals();
  void Bind(Ref<PathStep> newStep);
  void MarkNormal();
  void MarkReachable();
  void HideStates();
  void ResetLinkedStops();
  /// Hides every line; the lines keep their links.
  void ClearLines();
  /// Takes the next line of the pool for a link to the other stop.
  void AddLink(Ref<PathStopButton> other, Ref<PathLink> link);
  Ref<PathLinkLine> FindLineTo(Ref<PathStopButton> other) const;
  /// Draws the way to the other stop as travelled, and the other ways out, lit while they were offered, idle again.
  void ColourLineTo(Ref<PathStopButton> other);
  /// Shows the stop with its always-open links, also those that `ClearLines` hid.
  void ShowLines();
  /// Marks the stops that its open links lead to as reachable, and returns them.
  SelectionGroup::Items GetReachableStops();
  void Click();

  bool IsReachable() const { return reachable; }

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;

  List<Ref<PathLinkLine>> lines;
  int linesUsed = 0;
  Ref<GameObject> normalObject;
  Ref<GameObject> reachableObject;
  Ref<GameObject> highlight;
  Ref<PathStep> step;
  bool reachable = false;
  PathStopHandler clickHandler;
  List<Ref<PathStopButton>> linkedStops;
  Ref<Component> auxMarker;
};

/// The token that travels from stop to stop.
class PathMarker : public UiPanel {
 public:
  static constexpr float kTravelSeconds = 1.0f;

  void SetArrivalHandler(PathStopHandler handler) { onArrived = handler; }
  /// Travels to the stop, and then tells the arrival handler.
  void MoveTo(Ref<PathStopButton> stop);
  void SnapTo(Ref<PathStopButton> stop);

  PathStopHandler onArrived;
  Ref<PathStopButton> target;

 private:
  void OnTravelDone() { onArrived(target); }
};

/// The map of a place scene, on which the player picks the next stop. Arriving at a stop picks one of its levels and
/// hands that level's encounters to the encounter controller. Each subclass binds the track to one path table.
class PathTrack : public UiPanel, public IInputListener {
 public:
  void Init();
  void SetCallbacks(PathStopHandler reached, Callback<void()> opened);
  Ref<PathStopButton> CurrentStop() const { return current; }
  Ref<PathLevel> CurrentLevel() const { return level; }
  void SetCurrentLevel(Ref<PathLevel> newLevel) { level = newLevel; }

  /// Offers the stops that can be reached from the current one, or the first stop. A die upgrade that is due comes
  /// first.
  void Open();
  /// The click handler of every stop.
  void MoveTo(Ref<PathStopButton> stop);
  void OnArrived(Ref<PathStopButton> stop);
  /// Puts the marker back where a saved run had walked, without travelling.
  void MarkVisited(const List<int>& orders);
  /// Goes back to the stop before, or offers the track again when there is none.
  void ReturnToPrevious();
  /// A still picture of the whole track, for the codex.
  void ShowOverview();
  void RefreshLinks();
  void RevealSteps(const List<Ref<PathStep>>& steps);
  /// Re-initialises every stop that it walks past.
  Ref<PathStopButton> FindStop(int order);
  Ref<PathStopButton> ResolveRedirect(Ref<PathStopButton> stop);
  Ref<CameraRig> GetCameraRig();
  bool IsAwaitingMove() const { return awaitingMove; }
  const List<Ref<PathStopButton>>& Visited() const { return visited; }
  Ref<SelectionGroup> Selection() const { return selection; }

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<LocalizedLabel> title;
  List<Ref<PathStopButton>> stops;
  Ref<GameObject> root;
  Ref<PathMarker> marker;
  Ref<PathLevel> level;
  PathStopHandler onReached;
  Callback<void()> onOpened;
  Ref<PathStopButton> current;
  Ref<PathStopButton> previous;
  List<Ref<PathStopButton>> visited;
  Ref<CameraRig> cameraRig;
  bool awaitingMove = false;
  Ref<SelectionGroup> selection;

 protected:
  /// Each table's track sets its heading.
  virtual void ApplyTitle() {}
  /// Each table's track binds its table to the stops.
  virtual void BuildStops() {}
  virtual void OnStepRevealed(Ref<PathStep> step) {}
  /// The common binding of a table: stop i shows the i-th step by order, and each link takes a line of its stop.
  void BindRows(PathRows& rows, bool showByFlag);

 private:
  /// Enter on the keyboard: focuses a stop, or chooses the one in focus.
  bool SubmitByKey();
  void OnDestroy() override;
};

/// The track of the first table, whose stops stand in stages of scenery that open as the track is revealed.
class PathTrack1 : public PathTrack {
 public:
  static constexpr std::string_view kTitleKey = "path_track_1_title";

  void SetStage(int index);
  void ResetStages();

  List<Ref<GameObject>> stageObjects;
  List<Ref<Transform>> stageAnchors;
  Ref<Transform> stageIndicator;

 protected:
  void ApplyTitle() override;
  void BuildStops() override;
  void OnStepRevealed(Ref<PathStep> step) override;
};

/// The track of the second table. Its stops keep the visibility that the scene gave them.
class PathTrack2 : public PathTrack {
 public:
  static constexpr std::string_view kTitleKey = "path_track_2_title";

 protected:
  void ApplyTitle() override;
  void BuildStops() override;
};

/// The track of the third table.
class PathTrack3 : public PathTrack {
 public:
  static constexpr std::string_view kTitleKey = "path_track_3_title";

 protected:
  void ApplyTitle() override;
  void BuildStops() override;
};

/// The track of the fourth table.
class PathTrack4 : public PathTrack {
 public:
  static constexpr std::string_view kTitleKey = "path_track_4_title";

 protected:
  void ApplyTitle() override;
  void BuildStops() override;
};

}  // namespace pebblor
