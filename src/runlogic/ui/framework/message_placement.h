#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

class DieInfoOverlay;
class HudNavigator;
class RectTransform;
class TextLabel;
class TutorialMessagePanel;
class UiScreen;
class WorldMarker;

/// Moves a tutorial message or the guide's speech, as it comes up and whenever the tutorial's arrow moves on, to the
/// one of its places that covers least of what the player needs to see: the element the arrow points at, the one
/// the lesson waits for and what a lesson's message speaks of first, then the dice, an open die's sheet and the map's
/// stops, in a fight the board's cells, the dice's tray and the prize, the cards, offers and buttons, the arrows at
/// the screen's edges and the lines of a run's result, where it is asked to the screen's title, and the words of the
/// screen.
class MessagePlacement final : public Component {
 public:
  /// A place: a point of the screen's edge or middle, and the inset from it, as the widgets place things.
  struct Place {
    Vec2 anchor;
    Vec2 inset;
    /// Where its width is not nought, the size that the message takes at this place instead of its own; a height of
    /// nought lets the message's words decide it there.
    Vec2 size{0};
    /// The point of the frame that stands at the place, where it is not the place's own point: a frame that hangs
    /// below its parent's foot is held by its top.
    std::optional<Vec2> pivot;
    /// Where it is below one, the message sets its words this much smaller here, as in the narrow room that a fight's
    /// open die sheet leaves at the screen's left.
    float wordsScale = 1;
    /// Whether the frame, held by its top, hangs just below the fight's prize, wherever the panel above the prize
    /// leaves its foot, rather than at its inset from the screen's top.
    bool belowThePrize = false;
    /// Whether the frame, held by its top, brings its top down below the fight's side text where it would stand over
    /// it, its foot kept: the words beside the board that say how to throw and claim end lower at some sizes and on
    /// some turns than on others.
    bool belowTheSideText = false;
    /// Whether the frame, held by its top, steps down below the board's cells that it would lie on, as a tall stack
    /// of tooltips beside a die's sheet does into the room between the board and the foot of the screen.
    bool belowTheCells = false;
  };

  /// What a message hides at a place: of what the player uses (what the arrow asks for, the dice and an open die's
  /// sheet, the map's stops, the cards and the buttons), and in all, with the screen's words.
  struct Cost {
    float used = 0;
    float total = 0;
  };

  void OnEnable() override;
  void LateUpdate() override;
  /// Looks for the best place again at the next frame's end, as a new page of speech comes up.
  void PlaceAgain() { placed = false; }

  /// The first is where the message stands when nothing else decides.
  List<Place> places;
  /// Whether it looks for a better place while it stands, as speech that goes on over several screens does; a
  /// message that the player is to click stays where it came up once the screen under it has settled, until the
  /// arrow moves on or what it weighs changes under it: a die's sheet opening over it, or opening or closing
  /// elsewhere while it hides something that the player uses.
  bool keepsLooking = false;
  /// Where it is not nought, bold words on the screen set at least this large, a screen's title or a place's name,
  /// which a player reads first on a screen that comes up, weigh as a button does.
  float titleSize = 0;
  /// What goes along with the message and counts as part of it, such as the speaker's portrait beside the speech:
  /// at each of the message's places it stands at the place of the same number here.
  Ref<RectTransform> companion;
  List<Place> companionPlaces;
  /// Whether the fight's prize, which tells what winning brings, weighs as a card does, as for a lesson's message;
  /// otherwise it weighs as words, and the guide's speech may stand over it rather than over the end-turn button.
  bool leavesPrizeInSight = false;
  /// Whether a button hidden, beyond a rim along its edge, weighs as words over the whole screen would, as for the
  /// speech: weighed by the area hidden alone, a button gave way to a page's words, and the speech lay over the
  /// button that the page waited for.
  bool leavesButtonsInSight = false;

 private:
  /// What `LateUpdate` does, with the frame at its own size.
  void LookForItsPlace();
  /// Moves to the place that hides least, and gives its number.
  int PlaceBest();
  void MoveTo(int index);
  /// Sets the message's words at the given share of the size they were made with, and tells whether any changed.
  bool ScaleWords(float scale);
  Cost CostHere() const;
  /// Whether, once settled, it is to look for a better place, given what it hides here of what the player uses.
  bool HasChangedUnder(float usedHere);
  /// Notes what it hides where it now stands, and the die sheets open, against which later looks are weighed.
  void Remember(float usedHere);
  std::uintptr_t SheetsShown() const;
  void LayOutOpenSheets() const;
  bool IsOwn(Ref<Transform> element) const;
  /// The HUD's screen on show, where there is a HUD.
  Ref<UiScreen> ScreenUnder();

  Ref<WorldMarker> placedFor;
  /// The size the message was given, nought along an axis that its words decide, which a place without a size of its
  /// own gives back.
  std::optional<Vec2> ownSize;
  /// Each of the message's texts, with the size it was made with.
  List<std::pair<Ref<TextLabel>, float>> wordSizes;
  bool placed = false;
  /// The place it stands at, and what the best place hid when it was last looked for.
  int at = 0;
  Cost bestCost;
  float sinceLook = 0;
  float sincePlaced = 0;
  /// The die sheets of the scene, open or not, found again at each look.
  List<Ref<DieInfoOverlay>> sheets;
  /// What it hid of what the player uses when it last looked, and the die sheets open then.
  float usedSeen = 0;
  std::uintptr_t sheetsSeen = 0;
  float sinceSheetsChanged = 0;
  /// A sheet opened or closed away from the message, which looks again once the screen keeps still.
  bool lookWhenCalm = false;
  /// What it hides of what the player uses had grown at the last look, with no sheet opening to explain it.
  bool grewLastLook = false;
  Ref<UiScreen> placedOn;
  Ref<HudNavigator> navigator;
  bool navigatorSought = false;
};

/// Moves a box that explains what the player holds or points at, such as the keywords' tooltips beside a die's sheet
/// or under a challenge card, to the one of its places that hides least: above all what the tutorial's arrow points
/// at and what its lesson waits for, and the box's own words where they would run off the screen; then the board's
/// cells, the dice, the fight's cards and its end-turn button. At each place it first steps down below the arrow's
/// words and the lessons' messages that it would lie on, since both tell the player what to do, and a place where it
/// need not step is preferred.
class ArrowClearance final : public Component {
 public:
  void LateUpdate() override;

  /// As a message's places; the first is where it stands while it hides nothing there. A place with a size of its
  /// own widens a frame whose boxes lie in a grid, so that they run in columns there.
  List<MessagePlacement::Place> places;

 private:
  /// The place that it last stood at unmoved, or minus one once it has been moved by what lies around it.
  int at = -1;
  /// The size it was given, which a place without a size of its own gives back.
  std::optional<Vec2> ownSize;
  bool wasShowing = false;
  float sinceLook = 0;
  /// What it kept clear of at its last look: the arrow, the lessons' messages whether shown or not, and the corners
  /// of the lesson's words then on show.
  Ref<WorldMarker> lookedFor;
  List<Ref<TutorialMessagePanel>> messages;
  List<Vec2> lessonWordsSeen;
};

}  // namespace pebblor
