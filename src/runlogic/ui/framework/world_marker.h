#pragma once

#include <optional>
#include <utility>

#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Camera;
class Collider;
class GamepadPrompt;
class Graphic;
class LocalizedLabel;

/// The tutorials' pointer. While it exists it is the game manager's tutorial target, and only what it expects is
/// usable.
class WorldMarker : public UiPanel {
 public:
  /// The pulse's state and the trigger that starts it.
  static constexpr std::string_view kPulseState = "Pulse";

  void LateUpdate() override;

  /// Follows something in the world. The marker moves onto the container's first child, which must have a size.
  void PointAt(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset, Ref<Object> element, float angle);
  /// With `isUiLocal`, the target's local position is already a place on the canvas.
  void PointAtWithMode(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset, Ref<Object> object,
                       float angle, bool isUiLocal);
  void UpdatePosition();
  /// Opens the tutorial gate, or hands it to a marker that this one had stepped in front of, and destroys the marker.
  void Remove();

  void SetPromptAction(InputActionId id);
  /// Only checks that the marker has a prompt.
  void RefreshPrompt() const;
  /// Says in words, just under the marked element, what the player is to do with it. An empty key says nothing.
  void SetCaption(std::string_view key);
  void ShowMarker() { SetShown(true); }
  void HideArrow();

  /// Tells the player that what they pressed is not what the marker asks for: the arrow swells once. A pulse that is
  /// under way runs to its end.
  void Pulse();
  bool IsPulsing() const;
  /// Whether the object is what the marker points at or expects, or a part of it.
  bool Marks(Ref<GameObject> object) const;
  /// Whether the object may be used while the marker waits, with no sign that it is not what is asked for: a die
  /// sheet's page tab while the marker asks for that sheet's cross, since reading the other page changes nothing.
  bool LeavesFree(Ref<GameObject> object) const;

  /// What the arrow follows.
  Ref<Transform> Target() const { return target; }

  Ref<RectTransform> markerRect;
  Ref<Transform> arrow;
  /// Holds the arrow's picture, whose point lies at the marker's place, and carries it ahead along the arrow towards a
  /// thing of the world that lies further on. A marker without it keeps the point at its place.
  Ref<RectTransform> reach;
  /// How far the arrow's point draws back as it bounces, and the farthest ahead that `reach` carries it.
  float bounce = 0;
  float mostReach = 0;
  /// The arrow's fill and its rim. On a target's face of nearly the fill's colour, such as a gold button, the two
  /// trade colours, since the arrow would show there only by its rim.
  Ref<Graphic> arrowFill;
  Ref<Graphic> arrowRim;
  /// Plays the pulse; a marker without one does not pulse.
  Ref<Animator> pulseAnimator;
  Ref<GamepadPrompt> prompt;
  /// The caption's chip, its top edge at its pivot, and its words; a marker without them shows no caption.
  Ref<RectTransform> captionFrame;
  Ref<LocalizedLabel> caption;
  Ref<Object> expectedElement;
  Ref<Object> expectedObject;
  /// Things of the world beside the target that the caption leaves in sight, as the other stops of a map.
  List<Ref<Transform>> keptInSight;

 private:
  void Follow(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset, float angle);
  /// Scrolls the list that holds the target, if any, until the target shows.
  void BringTargetIntoSight() const;
  /// Hides the marker that was the target until then, and makes it the target again once this one goes.
  void StandInFrontOf(Ref<WorldMarker> earlier);
  /// Where the target shows, in the marker's layer.
  Vec2 TargetPlace() const;
  /// Where the caption's top stands in the marker's layer: under the marked element's bottom edge.
  Vec2 CaptionPlace() const;
  /// The caption's top, raised where the caption would reach down to the board's cells, but never above `highest`.
  Vec2 KeptOffTheCells(Vec2 top, float highest) const;
  /// The caption's top under a thing of the world, moved sideways where the caption would lie over one of
  /// `keptInSight`.
  Vec2 KeptOffTheThingsBeside(Vec2 top) const;
  /// The caption's top, moved sideways where the caption would reach past the screen's side.
  Vec2 KeptOnScreen(Vec2 top) const;
  /// How far ahead of the marker's place the arrow's point goes, from that place in the marker's layer.
  float ReachFrom(Vec2 place) const;
  /// Whether a click at this place of the marker's layer would take the target, a thing of the world made of these
  /// parts.
  bool HitsTarget(Vec2 place, const List<Ref<Collider>>& parts) const;
  /// Gives the arrow the colours that stand out from what it lies on.
  void StandOutFromTarget();
  /// Whether the arrow's middle lies on the target's face, and the face has nearly this colour.
  bool LiesOnFaceLike(Color color) const;

  Ref<Camera> viewCamera;
  Ref<WorldMarker> waitingBehind;
  Ref<Transform> target;
  Ref<RectTransform> canvasRect;
  Vec2 offset{0, 0};
  float arrowAngle = 0;
  bool uiLocal = false;
  /// The fill's and the rim's own colours, kept from the first time that the marker points.
  std::optional<std::pair<Color, Color>> restColors;
};

}  // namespace pebblor
