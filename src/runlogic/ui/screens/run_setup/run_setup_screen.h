/*
 * Declares a developer's screen for starting runs: a panel of dropdowns, a panel of three buttons,
 * and the component that joins them. The buttons know nothing but their callbacks, which the
 * screen supplies, so neither panel depends on the other.
 */
#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class Dropdown;

using RunSetupAction = Callback<void()>;

/// The run set-up's three buttons.
class RunSetupButtons final : public UiPanel {
 public:
  void BindButtons();
  void SetCallbacks(RunSetupAction first, RunSetupAction second, RunSetupAction third);
  void OnFirst() { firstCallback(); }
  void OnSecond() { secondCallback(); }
  void OnThird() { thirdCallback(); }

  Ref<Button> firstButton;
  Ref<Button> secondButton;
  Ref<Button> thirdButton;

 private:
  // OnFirst and its siblings call these directly, so SetCallbacks has to come before the first
  // click.
  RunSetupAction firstCallback;
  RunSetupAction secondCallback;
  RunSetupAction thirdCallback;
};

/// The run set-up's dropdowns. Only the mode has a reader so far.
class RunSetupOptions final : public UiPanel {
 public:
  void Init();
  void Reset();
  /// Leaves the mode as it is.
  void SelectLast();

  int FirstChoice() const;
  int SecondChoice() const;
  int ThirdChoice() const;
  GameMode ModeChoice() const;
  int ExtraChoiceA() const;
  int ExtraChoiceB() const;
  int ExtraChoiceC() const;

  // The order in these four lists matters: Reset picks the first element of each, here 6, 1, 1 and
  // Standard, and SelectLast the last one of the number lists.
  List<int> firstList{6, 8};
  List<int> secondList{1, 2, 5, 10};
  List<int> thirdList{1, 2};
  List<GameMode> modeList{GameMode::Standard, GameMode::Hard};
  Ref<Dropdown> firstDropdown;
  Ref<Dropdown> secondDropdown;
  Ref<Dropdown> thirdDropdown;
  Ref<Dropdown> modeDropdown;
  // No list stands behind these three, so their getters return the bare position. SelectLast sets
  // them to 1, which takes at least two options in each.
  Ref<Dropdown> extraDropdownA;
  Ref<Dropdown> extraDropdownB;
  Ref<Dropdown> extraDropdownC;
  Ref<Button> resetButton;
  Ref<Button> selectLastButton;
};

/// Lets a developer start a run with hand-picked options.
class RunSetupScreen final : public Component {
 public:
  void Start() override;
  void Init();
  void GoAltScene();
  void StartDefaultRun();
  void StartChosenRun();

  Ref<RunSetupOptions> options;
  Ref<RunSetupButtons> buttons;
  Ref<GameObject> loadingObject;
  Ref<GameObject> startHiddenObject;

 private:
  void Go(std::string_view scene, bool tutorialNext);
};

}  // namespace pebblor
