#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CodexEntry;
class Die;
class Image;
class TextLabel;
class UiButton;

class SubjectCarousel;

/// `stepped` is true after a step between dice, and false when the player confirms what is shown.
using CarouselCallback = Callback<void(Ref<SubjectCarousel>, bool stepped)>;

enum class CarouselMode { None = 0, Dice = 1, Entries = 2, Empty = 3 };

/// Shows one die, or one entry of the codex, out of several, with arrows to step through them.
class SubjectCarousel : public UiPanel, public IPointerClickHandler {
 public:
  void Init();
  void SetCallback(CarouselCallback handler) { callback = handler; }
  void ShowDice(const List<Ref<Die>>& shown);
  void ShowEntries(const List<Ref<CodexEntry>>& shown);
  void ShowEmpty();
  /// Marks the other dice as out of reach, until the next show. An empty list allows all.
  void SetAllowedDice(const List<Ref<Die>>& allowed);
  void SetArrowsShown(bool shown);
  void ShowMarker() { marker->SetActive(true); }
  void HideMarker() { marker->SetActive(false); }

  /// Shows the subject of this number, counted from 0, as a step does but without its sound; a number out of range
  /// does nothing.
  void ShowAt(int number);
  void Next() { Step(1); }
  void Previous() { Step(-1); }
  void Confirm();
  void OnPointerClick(PointerEvent& event) override;

  Ref<Die> CurrentDie() const { return dice.IsEmpty() ? nullptr : dice[index]; }
  Ref<CodexEntry> CurrentEntry() const { return entries.IsEmpty() ? nullptr : entries[index]; }
  int CurrentIndex() const { return index; }
  CarouselMode Mode() const { return mode; }

  Ref<Image> portrait;
  Ref<Image> entryIcon;
  Ref<Component> placeholder;
  Ref<TextLabel> nameText;
  Ref<GameObject> marker;
  Ref<UiButton> nextButton;
  Ref<UiButton> previousButton;
  /// A Geode, while the party holds one.
  Ref<GameObject> kindBadge;
  Ref<GameObject> notEligibleMarker;

 private:
  void Begin(CarouselMode newMode, const List<Ref<Die>>& newDice, const List<Ref<CodexEntry>>& newEntries);
  int SubjectCount() const { return dice.Count() + entries.Count(); }
  void ShowCurrent();
  void Step(int by);

  List<Ref<Die>> dice;
  List<Ref<Die>> eligibleDice;
  List<Ref<CodexEntry>> entries;
  int index = 0;
  CarouselCallback callback;
  CarouselMode mode = CarouselMode::None;
};

}  // namespace pebblor
