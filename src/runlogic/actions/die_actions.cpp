/*
 * Runs the sequence of a die signal and supplies the descriptions of the die actions.
 * `PlaySequence` reports the end through `sequenceFinished`, which its callback sets.
 */
#include "runlogic/actions/die_actions.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "runlogic/actions/describe.h"

namespace pebblor {

void DieSignalAction::PlaySequence() {
  // A later motion of the same body may have ended the sequence while the signal waited in the queue.
  sequenceFinished = !sequence || !sequence->IsActive();
  if (sequenceFinished) return;
  // The callback is attached before `Play`, so that the end of even a very short sequence is
  // noticed.
  sequence->OnComplete({Weakly(this), [this] { sequenceFinished = true; }});
  sequence->Play();
}

void DieSignalAction::TrackTweenDuration(Ref<Tween> tween) {
  // Durations of 0.2, 0.5 and 0.3 leave 0.5.
  longestTweenDuration = std::max(longestTweenDuration, tween->Duration());
}

std::string DieSignalAction::Describe() const { return "Signal" + Mention("to", die); }

std::string CallbackAction::Describe() const { return "Exit" + Mention("of", die); }

std::string DieCommandAction::Describe() const { return "Strike" + Mention("at", targetDie); }

std::string DieRowAction::Describe() const { return "Seal" + Mention("on", targetDie); }

std::string DieValueAction::Describe() const { return "Return" + Mention("of", targetDie); }

// Either part may be missing: without `otherDie` the text goes straight on to the cell.
std::string DieToDieAction::Describe() const { return "Knock-off" + Mention("by", otherDie) + Mention("at", cell); }

std::string DieAmountAction::Describe() const { return "Lineup reset" + Mention("by", die); }

std::string CharacterAction::Describe() const { return "Character roll"; }

}  // namespace pebblor
