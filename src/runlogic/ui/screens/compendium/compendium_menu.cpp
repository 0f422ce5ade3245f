/*
 * Runs the compendium as a menu over the current scene: it switches between the tabs, passes input
 * to the one shown and leads back to the index tab. Open sets the tabs up on first use, listens
 * for input and stops time outside the main menu; OnClose stops listening and lets time run again.
 * A jump to a die, a piece of gear or a relic shows the tab first and selects the row a frame
 * later.
 */
#include "runlogic/ui/screens/compendium/compendium_menu.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/event_tab.h"
#include "runlogic/ui/screens/compendium/gear_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/keyword_tab.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/compendium/relic_tab.h"
#include "runlogic/ui/screens/compendium/unlock_tab.h"

namespace pebblor {
namespace {

bool IsBackInput(InputActionId id) { return id == InputActionId::Back || id == InputActionId::Cancel; }

bool InMainMenu() { return Scenes::ActiveName() == scene_names::kMainMenu; }

}  // namespace

void CompendiumMenu::Awake() {
  KeepAcrossScenes(GetGameObject());
  root->SetActive(false);
}

// The order is fixed by its users: ShowTab counts from 1, while Init and OnClose index from 0.
// Moving a tab means changing the numbers in the handlers, in OpenAt and in OpenDieEntry as well.
List<Ref<CompendiumTab>> CompendiumMenu::Tabs() const {
  return {indexTab, diceTab, gearTab, relicTab, placesTab, eventTab, unlockTab, milestoneTab, keywordTab};
}

void CompendiumMenu::Init() {
  // The flag is set before the work starts, so each later Open returns here.
  if (std::exchange(initialised, true)) return;
  const auto tabs = Tabs();
  for (const auto& tab : tabs) {
    tab->SetNavigator(this);
    // The tabs are active while their Init runs and are hidden again afterwards.
    tab->SetActiveIfChanged(true);
  }
  // The event tab is built before the places tab.
  for (const int number : {1, 2, 3, 4, 6, 5, 7, 8, 9}) tabs[number - 1]->Init();
  for (const auto& tab : tabs) tab->SetActiveIfChanged(false);

  indexTab->SetHandlers({
      .dice = {this, [this] { ShowTab(2); }},
      .gear = {this, [this] { ShowTab(3); }},
      .relic = {this, [this] { ShowTab(4); }},
      .places = {this, [this] { ShowTab(5); }},
      .event = {this, [this] { ShowTab(6); }},
      .unlock = {this, [this] { ShowTab(7); }},
      .milestone = {this, [this] { ShowTab(8); }},
      .keyword = {this, [this] { ShowTab(9); }},
      .close = {this, &CompendiumMenu::Exit},
  });
  // Starts at 1 to pass over the index tab, which closes the menu instead of going back to itself.
  for (int i = 1; i < kTabCount; ++i) tabs[i]->SetBackHandler({this, &CompendiumMenu::ShowHome});

  tooltips->Init();
  tooltips->Clear();
  for (const auto& tab : {tabs[1], tabs[2], tabs[3]}) tab->SetTooltipStack(tooltips);
  // Positions count from 0 here, so these are the gear, unlock and places tabs.
  for (const auto& tab : {tabs[2], tabs[6], tabs[4]}) tab->SetDieJumpHandler({this, &CompendiumMenu::OpenDieEntry});
}

void CompendiumMenu::Open() {
  root->SetActive(true);
  root->GetTransform()->SetLocalPosition(kZero);
  panel->SetSizeDelta({0, 0});
  Init();
  InputManager::Instance()->AddListener(this);
  if (InMainMenu()) {
    Time::SetScale(1);
  } else {
    // A scale of 0 halts scaled time, so the run stands still behind the menu.
    Time::SetScale(0);
    backdrop->SetActive(true);
  }
}

void CompendiumMenu::OnClose() {
  // Closing a menu that is already hidden does nothing, so the closed callback is not called
  // again.
  if (!root->ActiveSelf()) return;
  root->SetActive(false);
  const auto tabs = Tabs();
  for (int i = 1; i < kTabCount; ++i) tabs[i]->Close();
  Time::SetScale(1);
  // The callback is taken out of the member before it runs. It serves one closing only, and one
  // that it sets itself for the next time is kept.
  std::exchange(onClosed, nullptr)();
  InputManager::Instance()->RemoveListener(this);
}

void CompendiumMenu::OnScreenChanged(Ref<UiScreen> screen) {
  ScreenNavigator::OnScreenChanged(screen);
  tooltips->Clear();
}

void CompendiumMenu::ShowTab(int number) {
  // Numbers outside the range are ignored; 2 passes and becomes position 1, the dice tab.
  if (number < 1 || number > kTabCount) return;
  const Ref<CompendiumTab> tab = Tabs()[number - 1];
  Show(tab);
  tab->RefreshBackPrompt();
}

// True on every path, so an input that no tab wants is still reported as handled.
bool CompendiumMenu::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!currentScreen) return true;
  if (currentScreen->OnInput(id, value, pressed, amount)) {
    // The input may have moved the focus into a part of the tab, or out of it, which the pad's cancel leaves first.
    if (const auto tab = currentScreen.As<CompendiumTab>()) tab->RefreshBackPrompt();
    return true;
  }
  // Only the press of back or cancel goes further, and only after the tab has declined it; a tab
  // can thus use cancel to leave an inner focus first.
  if (!pressed || !IsBackInput(id)) return true;
  if (currentScreen == indexTab) {
    Close();
  } else {
    ShowHome();
  }
  return true;
}

// One target is opened at most: a die goes before gear, and gear before a relic. An empty request
// changes nothing.
void CompendiumMenu::OpenAt(const CompendiumRequest& request) {
  if (request.die) {
    Refresh();
    ShowTab(2);
    CoroutineScheduler::RunCoroutine(FocusDieNextFrame(request.die));
  } else if (request.gear) {
    Refresh();
    ShowTab(3);
    CoroutineScheduler::RunCoroutine(FocusGearNextFrame(request.gear));
  } else if (request.relic) {
    Refresh();
    ShowTab(4);
    CoroutineScheduler::RunCoroutine(FocusRelicNextFrame(request.relic));
  }
}

void CompendiumMenu::OpenDieEntry(Ref<CatalogueIconCell> cell) {
  // The die is read before the tab changes, so the delayed selection does not depend on what the
  // cell shows by then.
  const Ref<DieDefinition> die = cell->die;
  ShowTab(2);
  CoroutineScheduler::RunCoroutine(FocusDieNextFrame(die));
}

// The tab lays its sections out in the frame in which it is shown, so the focus waits for the next one.
FloatCoroutine CompendiumMenu::FocusDieNextFrame(Ref<DieDefinition> die) {
  co_yield CoroutineScheduler::kWaitForOneFrame;
  diceTab->SelectByDie(die);
}

// The parameter is taken by value, so the coroutine keeps its own reference over the wait, even
// when the request it came from is gone.
FloatCoroutine CompendiumMenu::FocusGearNextFrame(Ref<GearDefinition> gear) {
  co_yield CoroutineScheduler::kWaitForOneFrame;
  gearTab->SelectByGear(gear);
}

FloatCoroutine CompendiumMenu::FocusRelicNextFrame(Ref<RelicDefinition> relic) {
  co_yield CoroutineScheduler::kWaitForOneFrame;
  relicTab->SelectRelic(relic);
}

}  // namespace pebblor
