#pragma once

#include <array>

#include "engine/core/list.h"
#include "runlogic/ui/framework/tutorial_panels.h"

namespace pebblor {

/// The layer that holds a tutorial's messages. Its restriction switch is the game manager's, not its own.
class TutorialOverlay : public UiPanel {
 public:
  /// Turns the game manager's tutorial restriction on or off.
  void SetRestriction(bool on);

  /// The messages that localising hides and silences.
  List<Ref<TutorialMessagePanel>> boxes;

 protected:
  /// Hides every listed message and takes it out of the input listeners.
  void SilenceBoxes();
};

/// The messages of the first run. Panels are counted from 1, as the lessons name them.
class RunTutorialOverlay final : public TutorialOverlay {
 public:
  static constexpr int kPanelCount = 27;

  /// Gives every message its texts, then hides them all.
  void LocalizeLabels();
  Ref<PromptedMessagePanel> Panel(int number) const;

  std::array<Ref<PromptedMessagePanel>, kPanelCount> panels;
};

/// The messages of the tutorial fight: 22 of one line, then one of two lines and one of three. Counted from 1.
class EncounterTutorialOverlay final : public TutorialOverlay {
 public:
  static constexpr int kOneLineCount = 22;
  static constexpr int kPanelCount = kOneLineCount + 2;

  /// Gives every message its texts, then hides them all.
  void LocalizeLabels();
  Ref<TutorialMessagePanel> Panel(int number) const;

  std::array<Ref<OneLineMessagePanel>, kOneLineCount> oneLinePanels;
  Ref<TwoLineMessagePanel> twoLinePanel;
  Ref<ThreeLineMessagePanel> threeLinePanel;
};

/// The messages of the scene tutorial: two of three lines, one of two, then 14 of one line. Counted from 1. The
/// sixteenth is left out of localising, so it keeps whatever state it is in.
class SceneTutorialOverlay final : public TutorialOverlay {
 public:
  static constexpr int kOneLineCount = 14;
  static constexpr int kPanelCount = kOneLineCount + 3;
  static constexpr int kUnlistedPanel = 16;

  /// Gives every message its texts, then hides all of them but the sixteenth.
  void LocalizeLabels();
  Ref<TutorialMessagePanel> Panel(int number) const;

  std::array<Ref<ThreeLineMessagePanel>, 2> threeLinePanels;
  Ref<TwoLineMessagePanel> twoLinePanel;
  std::array<Ref<OneLineMessagePanel>, kOneLineCount> oneLinePanels;
};

}  // namespace pebblor
