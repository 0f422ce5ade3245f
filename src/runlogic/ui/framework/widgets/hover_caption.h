#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class LocalizedLabel;
class RectTransform;

/// A few words beside a control that shows only an icon, there while the pointer is over the control. What the
/// control says once it is used stays until the pointer leaves. While a lesson's arrow marks the control, the lesson
/// speaks of it and the words stay away, since the arrow would lie on them; where a lesson's message stands where they
/// would, they wait for it to be put away, since the player reads it first and its foot holds its button. So they wait
/// while a die speaks across them: its bubble, drawn over the interface, and they would each hide a part of the other.
class HoverCaption : public UiPanel, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void Start() override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  /// Shows the text of this key in place of the usual one, until the pointer leaves.
  void Say(std::string_view key);
  /// Puts away what `Say` showed.
  void Hide();
  bool IsShowing() const;
  /// Moves the bubble, while it shows, to the first of its places that leaves the map's stop where the party stands,
  /// and those within reach, and every lesson's message in sight, and hides no line of the screen's words in part;
  /// where each place cuts some words, to the first that leaves the stops and the messages; to the first place clear
  /// of the messages where every place hides a stop. Puts it away once a lesson's arrow comes to mark the control, and
  /// while it would lie over a message.
  void LateUpdate() override;

  /// The text key of what the control does.
  std::string key;
  Ref<LocalizedLabel> label;
  /// The bubble that holds the words.
  Ref<GameObject> bubble;
  /// Whether the words wait while they would lie over a part of other words on the screen: a note beside a button
  /// among the board's lines, which has no other place to go.
  bool waitsOffWords = false;

  /// Where the bubble may stand beside the control: a point of the control's rectangle, the point of the bubble that
  /// stands there, how far from it, and the bubble's width, nought to keep its own.
  struct Place {
    Vec2 anchor;
    Vec2 pivot;
    Vec2 offset;
    float width = 0;
  };
  /// Empty where the bubble stays where it was built.
  List<Place> places;
  /// Hears the words come and go under the pointer, for a panel whose own tips would otherwise stand beside them.
  Callback<void(bool)> pointed;

 private:
  void FindPlace();
  void MoveTo(const Place& place);
  bool HidesAStopInUse() const;
  bool LiesOverAMessage() const;
  /// Whether the bubble lies over a part of a line of words and leaves the rest in sight, which reads as words cut off.
  bool CutsSomeWords() const;
  bool MeetsADiesWords() const;
  /// What the words wait for before they show: no message or die's words under them, and, where asked, no words of
  /// the screen cut in part, which would read as words cut off.
  bool MustWait() const { return LiesOverAMessage() || MeetsADiesWords() || (waitsOffWords && CutsSomeWords()); }
  bool MarkedByALesson() const;

  bool placed = false;
  /// Whether the words wait, with the pointer still on the control, for a message beside them to go.
  bool keptAway = false;
  float ownWidth = 0;
};

}  // namespace pebblor
