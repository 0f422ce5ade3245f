/*
 * Turns the picks in a set of dropdowns into a game mode and a change of scene. Start runs Init,
 * which fills and resets the dropdowns before it connects the buttons. A pick exists only as a
 * position in its dropdown, and the getters look that position up in the list that filled it. The
 * two ways into a run write the mode to GameManager before Go starts the transition.
 */
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "runlogic/framework/scene_change/scene_transition.h"

namespace pebblor {
namespace {

// The old options go first, so that filling a dropdown again does not list its texts twice.
void Offer(Ref<Dropdown> dropdown, const List<std::string>& texts) {
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
}

void Offer(Ref<Dropdown> dropdown, const List<int>& numbers) {
  Offer(dropdown, numbers.Map([](int number) { return std::to_string(number); }));
}

}  // namespace

// Adds handlers without removing any, so it is meant to run once. The handlers look up the
// callbacks only on a click, which lets SetCallbacks follow later.
void RunSetupButtons::BindButtons() {
  firstButton->onClick.Add({this, &RunSetupButtons::OnFirst});
  secondButton->onClick.Add({this, &RunSetupButtons::OnSecond});
  thirdButton->onClick.Add({this, &RunSetupButtons::OnThird});
}

void RunSetupButtons::SetCallbacks(RunSetupAction first, RunSetupAction second, RunSetupAction third) {
  firstCallback = first;
  secondCallback = second;
  thirdCallback = third;
}

void RunSetupOptions::Init() {
  resetButton->onClick.Add({this, &RunSetupOptions::Reset});
  selectLastButton->onClick.Add({this, &RunSetupOptions::SelectLast});
  Offer(firstDropdown, firstList);
  Offer(secondDropdown, secondList);
  Offer(thirdDropdown, thirdList);
  Offer(modeDropdown, modeList.Map([](GameMode mode) { return std::string(EnumName(mode)); }));
  // Comes after the lists are offered, as position 0 needs an option to point at.
  Reset();
}

void RunSetupOptions::Reset() {
  for (const auto& dropdown : {firstDropdown, secondDropdown, thirdDropdown, modeDropdown}) dropdown->SetValue(0);
  for (const auto& dropdown : {extraDropdownA, extraDropdownB, extraDropdownC}) dropdown->SetValue(0);
}

void RunSetupOptions::SelectLast() {
  for (const auto& dropdown : {firstDropdown, secondDropdown, thirdDropdown}) {
    // The lists as declared have 2, 4 and 2 elements, so this picks positions 1, 3 and 1, which
    // stand for 8, 10 and 2.
    dropdown->SetValue(dropdown->Options().Count() - 1);
  }
  for (const auto& dropdown : {extraDropdownA, extraDropdownB, extraDropdownC}) dropdown->SetValue(1);
}

// Position 2 in the second dropdown gives 5, for example. A list changed after Init has to be
// offered again, or positions and values no longer match.
int RunSetupOptions::FirstChoice() const { return firstList[firstDropdown->Value()]; }
int RunSetupOptions::SecondChoice() const { return secondList[secondDropdown->Value()]; }
int RunSetupOptions::ThirdChoice() const { return thirdList[thirdDropdown->Value()]; }
GameMode RunSetupOptions::ModeChoice() const { return modeList[modeDropdown->Value()]; }
int RunSetupOptions::ExtraChoiceA() const { return extraDropdownA->Value(); }
int RunSetupOptions::ExtraChoiceB() const { return extraDropdownB->Value(); }
int RunSetupOptions::ExtraChoiceC() const { return extraDropdownC->Value(); }

void RunSetupScreen::Start() {
  Init();
  startHiddenObject->SetActive(false);
}

void RunSetupScreen::Init() {
  options->Init();
  buttons->BindButtons();
  buttons->SetCallbacks({this, &RunSetupScreen::GoAltScene}, {this, &RunSetupScreen::StartDefaultRun},
                        {this, &RunSetupScreen::StartChosenRun});
}

void RunSetupScreen::GoAltScene() {
  options->Reset();
  Go(scene_names::kTutorialFight, /*tutorialNext=*/false);
}

void RunSetupScreen::StartDefaultRun() {
  // Has to precede ModeChoice, which then reads position 0, GameMode::Standard. Otherwise a mode
  // picked earlier would slip into the default run.
  options->Reset();
  GameManager::Instance()->gameMode = options->ModeChoice();
  Go(scene_names::kRun, /*tutorialNext=*/true);
}

void RunSetupScreen::StartChosenRun() {
  GameManager::Instance()->gameMode = options->ModeChoice();
  Go(scene_names::kRun, /*tutorialNext=*/false);
}

void RunSetupScreen::Go(std::string_view scene, bool tutorialNext) {
  loadingObject->SetActive(true);
  // RunStartPanel looks at this flag through SceneTransition::Pending(): when it is set, the new
  // run is the tutorial run.
  SceneTransition::Go({.sceneName = std::string(scene), .flag = tutorialNext});
}

}  // namespace pebblor
