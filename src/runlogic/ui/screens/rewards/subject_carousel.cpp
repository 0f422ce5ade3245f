/*
 * Shows one die or codex entry at a time and moves through the rest in a circle. The three show
 * methods all end in Begin, which replaces both lists, so at most one of them is filled and a
 * single index serves for either. ShowCurrent redraws everything that depends on the index or on
 * the allowed dice. The owner hears of moves between dice and of a confirmation through the
 * callback, and can then ask for the current subject.
 */
#include "runlogic/ui/screens/rewards/subject_carousel.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/effects/feedback_loop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {

void SubjectCarousel::Init() {
  nextButton->SetClickHandler({this, &SubjectCarousel::Next});
  previousButton->SetClickHandler({this, &SubjectCarousel::Previous});
  kindBadge->SetActive(false);
  notEligibleMarker->SetActive(false);
  eligibleDice.Clear();
}

void SubjectCarousel::ShowDice(const List<Ref<Die>>& shown) { Begin(CarouselMode::Dice, shown, {}); }

void SubjectCarousel::ShowEntries(const List<Ref<CodexEntry>>& shown) { Begin(CarouselMode::Entries, {}, shown); }

void SubjectCarousel::ShowEmpty() { Begin(CarouselMode::Empty, {}, {}); }

void SubjectCarousel::Begin(CarouselMode newMode, const List<Ref<Die>>& newDice,
                            const List<Ref<CodexEntry>>& newEntries) {
  mode = newMode;
  dice = newDice;
  entries = newEntries;
  // Every show drops the limit, so SetAllowedDice has to be called after ShowDice to have an
  // effect.
  eligibleDice.Clear();
  index = 0;
  // The lists decide here, not the mode: ShowDice with an empty list shows neither portrait nor
  // placeholder.
  portrait->SetEnabled(!dice.IsEmpty());
  entryIcon->SetEnabled(!entries.IsEmpty());
  placeholder->SetEnabled(mode == CarouselMode::Empty);
  SetArrowsShown(SubjectCount() > 1);
  ShowCurrent();
}

void SubjectCarousel::ShowCurrent() {
  const Ref<Die> die = CurrentDie();
  kindBadge->SetActive(die && die->kind == DieClass::Geode && DiceInventory::Instance()->HasClass5());
  // The marker blocks nothing: Step still stops at such a die, and Confirm still reports it.
  notEligibleMarker->SetActive(die && !eligibleDice.IsEmpty() && !eligibleDice.Contains(die));
  if (die) {
    portrait->sprite = PictureOf(die->definition);
    nameText->SetText(die->definition->title);
  } else if (!entries.IsEmpty()) {
    entryIcon->sprite = AssetLibrary::Instance()->GetSpriteO(entries[index]->key);
    nameText->SetText(entries[index]->title);
  } else {
    nameText->SetText({});
  }
}

void SubjectCarousel::SetAllowedDice(const List<Ref<Die>>& allowed) {
  eligibleDice = allowed;
  if (!dice.IsEmpty()) ShowCurrent();
}

void SubjectCarousel::SetArrowsShown(bool shown) {
  nextButton->SetActiveIfChanged(shown);
  previousButton->SetActiveIfChanged(shown);
}

void SubjectCarousel::Step(int by) {
  // Without subjects the remainder below would divide by zero.
  if (SubjectCount() == 0) return;
  // The count is added so that a step back never gives a negative index: of four subjects, 0 goes
  // back to (0 - 1 + 4) % 4 = 3, and 3 goes on to (3 + 1 + 4) % 4 = 0.
  index = (index + by + SubjectCount()) % SubjectCount();
  PlayEffect(sounds::kPage);
  ShowCurrent();
  if (mode == CarouselMode::Dice) callback(this, true);
}

void SubjectCarousel::ShowAt(int number) {
  if (number < 0 || number >= SubjectCount()) return;
  index = number;
  ShowCurrent();
  // As after a step, so that a die's sheet open for the die shown before follows.
  if (mode == CarouselMode::Dice) callback(this, true);
}

void SubjectCarousel::Confirm() {
  // Clicks come through here too, so while GameManager refuses this carousel as a target, neither
  // callback nor sound follows.
  if (!GameManager::Instance()->IsTutorialTarget(this)) return;
  callback(this, false);
  PlayEffect(sounds::kSelect);
}

void SubjectCarousel::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Confirm();
}

}  // namespace pebblor
