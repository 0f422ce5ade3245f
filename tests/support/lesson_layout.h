#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class RectTransform;
class ScrollView;

/// Whether any of the element can be seen: it is on, not faded out, and some of it lies on the screen.
bool IsInSight(Ref<RectTransform> element);

/// What would keep a newcomer from following the tutorial's lesson now on show: an arrow whose point misses the
/// element it marks or lies on words, a message over what the arrow marks, over what it speaks of before an arrow
/// marks it, a die in the lineup, an open die sheet's words or the fight's prize, or a keyword's tooltip over a
/// message or the arrow's words, or over the board's cells where it explains the die in hand, or a control's note
/// that the pointer brought up over a message. Empty when the lesson reads well.
List<std::string> LessonLayoutFaults();

/// The dice on the board whose faces the words under a challenge's arrow hide. Empty when they hide none, and when no
/// arrow with words marks a challenge.
List<std::string> CaptionOverDiceFaults();

/// What the guide's speech, with the speaker's portrait beside it, would hide while it is on show: what the lesson
/// points at or waits for, a button, a card to pick, a die waiting to be thrown, a stop of the map, the summary of what
/// a stop did or a tutorial's message; another speaker's words, a button. Empty when it hides nothing.
List<std::string> SpeechLayoutFaults();

/// What the screen in play hides of what the player must see to go on: a stop of the map within reach under a die of
/// the party's tray, a die on the board or the card's own words under a met card's Claim badge, a card's words under
/// its tags, the items on the cells and the cards' tags under the dice's portraits, or the end-turn button or a run's
/// result under an open die sheet; a figure beside the board, as the keep's old boulder, over the pocket's potions,
/// under the place's card, the end-turn button or a run's result, or cut by the screen's edge; words set smaller than
/// the same words of the other rows of their list, and words drawn too small to read. Empty when nothing is hidden.
List<std::string> ScreenLayoutFaults();

/// The lines of words that reach past the left or right edge of the card, chip or button that they stand on, or
/// stand across its upper or lower edge. Empty when every line keeps within its ground.
List<std::string> WordsOutOfTheirCardFaults();

/// The lines of text that the edge of a list's box cuts through, where the list stands at its top, and the heading of
/// a section that rests at its foot with nothing of its section in sight. A list that has
/// just been filled ends between its lines a frame later, so the check waits for the screen to settle. Empty when
/// every box ends between lines.
List<std::string> CutLineFaults();

/// The lines of words in a scrolling list that reach the list's scroll bar, or come too near it, while the bar shows.
/// Empty when every line keeps clear of the bar.
List<std::string> WordsAgainstAScrollBarFaults();

/// The summaries of what a stop did, and of the journey at its end, that hold more than their box shows and give no
/// sign of it at the box's foot, or whose sign lies over their lines or stands with nothing below. Empty when each
/// shows all it holds or says that more waits.
List<std::string> SummaryFoldFaults();

/// The notes on a keyword that pointing at words brought up, where they stand far from those words: a note stands
/// beside what it explains. Empty when each stands beside its words, and when the pointer is on no words.
List<std::string> NotesFarFromTheirWordsFaults();

/// The notes on a keyword that lie under a die's open sheet, which is drawn over them and cuts their words. Empty when
/// none does.
List<std::string> NotesUnderAnOpenSheetFaults();

/// What `look` finds on the screen laid out at each of the two sizes that the game is made for, 1920x1080 and then
/// 1280x720, each fault led by its size. The screen stays at the second size. Empty when neither has a fault.
List<std::string> FaultsAtBothSizes(List<std::string> (*look)());

/// Looks at the screen's scrolling lists after every frame, and finds the lines that the box of a list cuts through
/// once the list has come to rest: its box, its content and each of its words stand where they stood after the frame
/// before. A list ends between its lines in the frame after it has been laid out, so a list at rest has had its foot
/// fitted to what it shows, and what it shows then is what the player reads. Each list is looked at once in each
/// place and shape it comes to rest in.
class CutLineWatch {
 public:
  /// The lines cut by the lists that have come to rest since the last look.
  List<std::string> Look();

 private:
  struct Watched {
    Ref<ScrollView> view;
    std::uint64_t shape = 0;
    bool lookedAt = false;
  };
  List<Watched> watched;
};

}  // namespace pebblor
