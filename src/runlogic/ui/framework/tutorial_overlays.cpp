/*
 * Gives each tutorial message its text keys, built from its number, and then hides the listed
 * messages. Messages count from 1 across arrays of different panel types, and each Panel method
 * maps such a number to its slot. LocalizeLabels has to fill boxes before it calls SilenceBoxes,
 * which reaches only the panels in that list.
 */
#include "runlogic/ui/framework/tutorial_overlays.h"

#include <fmt/format.h>
#include <string>

#include "engine/core/error.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"

namespace pebblor {
namespace {

/// Run messages whose text box has a second line.
constexpr int kTwoLineRunPanels[] = {3, 11, 16, 18, 26};

/// A message's key: its overlay's prefix, its number and, after the first, the letter of its line.
std::string BoxKey(std::string_view prefix, int number, int line) {
  // Message 3 of "TutorialRun" gives "TutorialRun03" for its first line and "TutorialRun03b" for
  // its second; no key ends in "a".
  std::string key = fmt::format("{}{:02}", prefix, number);
  if (line > 0) key += static_cast<char>('a' + line);
  return key;
}

bool HasSecondLine(int number) {
  for (const int panel : kTwoLineRunPanels) {
    if (panel == number) return true;
  }
  return false;
}

/// Closes the longer messages of the fight and the scene tutorial.
constexpr std::string_view kHoldToGoOnKey = "TutorialHoldToGoOn";

// A template, because the arrays differ in length and panel type. Numbers outside 1 to the array's
// size throw before the index is taken.
template <class Array>
auto PanelAt(const Array& panels, int number) {
  if (number < 1 || number > static_cast<int>(panels.size())) throw Error(fmt::format("No message {}", number));
  return panels[number - 1];
}

}  // namespace

void TutorialOverlay::SetRestriction(bool on) { GameManager::Instance()->tutorialRestricted = on; }

void TutorialOverlay::SilenceBoxes() {
  for (const auto& box : boxes) {
    box->SetShown(false);
    box->SetListening(false);
  }
}

void RunTutorialOverlay::LocalizeLabels() {
  boxes.Clear();
  for (int number = 1; number <= kPanelCount; ++number) {
    List<std::string> lines{BoxKey("TutorialRun", number, 0)};
    if (HasSecondLine(number)) lines.Add(BoxKey("TutorialRun", number, 1));
    const auto panel = Panel(number);
    // The outer list has one entry, so these lines go to the panel's first text box.
    panel->SetBoxLines({lines});
    boxes.Add(panel);
  }
  SilenceBoxes();
}

Ref<PromptedMessagePanel> RunTutorialOverlay::Panel(int number) const { return PanelAt(panels, number); }

void EncounterTutorialOverlay::LocalizeLabels() {
  for (int number = 1; number <= kOneLineCount; ++number) {
    const auto panel = oneLinePanels[number - 1];
    panel->SetKey(BoxKey("TutorialFight", number, 0));
    boxes.Add(panel);
  }
  // These are messages 23 and 24, and both end with the shared hold line.
  twoLinePanel->SetKeys(BoxKey("TutorialFight", kOneLineCount + 1, 0), kHoldToGoOnKey);
  threeLinePanel->SetKeys(BoxKey("TutorialFight", kPanelCount, 0), BoxKey("TutorialFight", kPanelCount, 1),
                          kHoldToGoOnKey);
  boxes.Add(twoLinePanel);
  boxes.Add(threeLinePanel);
  SilenceBoxes();
}

Ref<TutorialMessagePanel> EncounterTutorialOverlay::Panel(int number) const {
  // Numbers below 1 come this way too, and PanelAt throws for them.
  if (number <= kOneLineCount) return PanelAt(oneLinePanels, number);
  if (number == kOneLineCount + 1) return twoLinePanel;
  if (number == kPanelCount) return threeLinePanel;
  throw Error(fmt::format("No message {}", number));
}

void SceneTutorialOverlay::LocalizeLabels() {
  boxes.Clear();
  threeLinePanels[0]->SetKeys(BoxKey("TutorialScene", 1, 0), BoxKey("TutorialScene", 1, 1), kHoldToGoOnKey);
  threeLinePanels[1]->SetKeys(BoxKey("TutorialScene", 2, 0), BoxKey("TutorialScene", 2, 1), kHoldToGoOnKey);
  twoLinePanel->SetKeys(BoxKey("TutorialScene", 3, 0), BoxKey("TutorialScene", 3, 1));
  // Slot 0 is message 4 and slot 13 is message 17.
  for (int i = 0; i < kOneLineCount; ++i) oneLinePanels[i]->SetKey(BoxKey("TutorialScene", i + 4, 0));
  for (int number = 1; number <= kPanelCount; ++number) {
    // The unlisted message has its key by now, but stays out of boxes so that SilenceBoxes leaves
    // it alone.
    if (number != kUnlistedPanel) boxes.Add(Panel(number));
  }
  SilenceBoxes();
}

Ref<TutorialMessagePanel> SceneTutorialOverlay::Panel(int number) const {
  if (number <= 2) return PanelAt(threeLinePanels, number);
  if (number == 3) return twoLinePanel;
  // Message 4 becomes 1, the first slot; 18 becomes 15, past the 14 slots, and throws.
  return PanelAt(oneLinePanels, number - 3);
}

}  // namespace pebblor
