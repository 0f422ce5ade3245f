/*
 * Raises and closes the popup, fills both pages and answers input while it is up. Open does not
 * choose what is shown: ShowDie or ShowRecord does, and each clears the other's subject, so that
 * Refresh knows which to repeat. CloseNow undoes the input listener and idle subscription that
 * Open makes; Close asks the tutorial before it goes there, while Hide does not ask.
 */
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

#include <string_view>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/presentation/audio/audio_channel.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_pages.h"

namespace pebblor {
namespace {

void PlayPanelSound(std::string_view name) {
  const auto clip = AssetLibrary::Instance()->GetRandomSound(name);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::Low);
}

}  // namespace

void DieInfoOverlay::Init() {
  detailPanel->Init();
  descriptionPanel->HideUpgradeTrack();
  if (tabButton) tabButton->SetClickHandler({this, &DieInfoOverlay::ToggleTab});
  if (closeButton) closeButton->SetClickHandler({this, [this] { Close(); }});
  firstTooltips->Init();
  secondTooltips->Init();
  RebindKeywordHandlers();
  closePrompt->SetAction(InputActionId::Cancel);
  tabPrompt->SetAction(InputActionId::PadSwitchTab);
  listPrompt->SetAction(InputActionId::Inspect);
}

void DieInfoOverlay::RebindKeywordHandlers() {
  detailPanel->BindKeywordHandlers(firstTooltips->TooltipHandler(), firstTooltips->ChangedHandler());
  descriptionPanel->BindKeywordHandlers(secondTooltips->TooltipHandler(), secondTooltips->ChangedHandler());
}

void DieInfoOverlay::Open(bool showCloseButton) {
  ShowTab1();
  // A popup that is already up only turns back to its first page, so the listener is added, and
  // the sound played, once per opening.
  if (!GetGameObject()->ActiveSelf()) {
    SetActiveIfChanged(true);
    OnOpened();
    open = true;
    InputManager::Instance()->AddListener(this);
    // A throw may charge the die that the sheet shows while it stays open.
    if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &DieInfoOverlay::RefreshCounts});
  }
  if (closeButton) closeButton->SetActiveIfChanged(showCloseButton);
}

bool DieInfoOverlay::Close() {
  // Unless the sheet closes freely, the tutorial is asked about the close button even while that
  // button is hidden; a sheet built without one is held by any tutorial restriction.
  const bool allowed =
      closesFreely || (closeButton ? TutorialAllowsPress(closeButton) : !GameManager::Instance()->tutorialRestricted);
  return allowed && CloseNow();
}

bool DieInfoOverlay::CloseNow() {
  if (!GetGameObject()->ActiveSelf()) return false;
  closesFreely = false;
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &DieInfoOverlay::RefreshCounts});
  shownDie = nullptr;
  shownRecord = nullptr;
  SetActiveIfChanged(false);
  OnClosed();
  open = false;
  // With the listener gone, the release of a held Inspect would not reach this sheet, so list mode
  // has to end here.
  SetListMode(false);
  return InputManager::Instance()->RemoveListener(this);
}

void DieInfoOverlay::ShowDie(Ref<Die> die) {
  shownDie = die;
  shownCounts = CountsOf(die);
  shownRecord = nullptr;
  firstTooltips->Clear();
  secondTooltips->Clear();
  detailPanel->ShowDie(die);
  descriptionPanel->ShowDie(die);
  if (!tabButton) return;
  // A die of no active kind loses the tab button, so the first page must come up before that, or
  // the player could be left on the second.
  if (!die->IsActiveKind()) ShowTab1();
  tabButton->SetActiveIfChanged(die->IsActiveKind());
}

std::string DieInfoOverlay::CountsOf(Ref<Die> die) {
  std::string counts = die->ExtraDescription();
  // The separator keeps neighbouring texts apart: "1" and "23" give "|1|23", while "12" and "3"
  // give "|12|3". Joined bare, both would read "123" and the change would be missed.
  for (const Ref<DieFace>& face : die->currentFaces) counts += kCountsSeparator + die->GetFaceInfoText(face);
  return counts;
}

void DieInfoOverlay::RefreshCounts() {
  if (shownDie && CountsOf(shownDie) != shownCounts) Refresh();
}

void DieInfoOverlay::ShowRecord(Ref<DieDefinition> definition) {
  shownDie = nullptr;
  shownRecord = definition;
  detailPanel->ShowRecord(definition);
  descriptionPanel->ShowRecord(definition);
}

void DieInfoOverlay::Refresh() {
  if (shownDie) {
    ShowDie(shownDie);
  } else if (shownRecord) {
    ShowRecord(shownRecord);
  }
}

void DieInfoOverlay::ShowTab(bool first) {
  firstTabShown = first;
  firstPage->SetActive(first);
  secondPage->SetActive(!first);
  (first ? firstTooltips : secondTooltips)->Refresh();
}

void DieInfoOverlay::ToggleTab() {
  const bool hasOnePage = (shownDie && !shownDie->IsActiveKind()) || (shownRecord && shownRecord->isSpecial);
  if (!GetGameObject()->ActiveSelf() || hasOnePage) return;
  const bool free = !GameManager::Instance()->tutorialRestricted || TabLeftFree();
  if (!free && !TutorialAllowsPress(tabButton)) return;
  PlayEffect(sounds::kTab);
  ShowTab(!firstTabShown);
}

bool DieInfoOverlay::TabLeftFree() const {
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  return marker && tabButton && marker->LeavesFree(tabButton->GetGameObject());
}

void DieInfoOverlay::PinKeywords() { firstTooltips->SetPinned(true); }

bool DieInfoOverlay::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // Cleared at each input, so that IsBlocking holds back just the Back press that closed the
  // sheet; list mode is already off by then.
  closedByBack = false;
  if (pressed && id == InputActionId::Back) {
    // Escape puts an open sheet away first, as a player expects, and pauses the game only when no sheet is open. The
    // cross is pressed where it is shown, so that a lesson waiting for it sees it used.
    const bool crossShown = closeButton && closeButton->GetGameObject()->ActiveSelf();
    // The comma clicks first and then reads `open`, so a click that leaves the sheet up does not
    // count as closing it.
    closedByBack = crossShown ? (closeButton->Click(), !open) : Close();
  } else if (id == InputActionId::Inspect) {
    // A press counts on the first page alone, but a release counts on both. If the player switches
    // pages with Inspect held, letting go still ends list mode.
    if (!pressed || firstTabShown) SetListMode(pressed);
  } else if (pressed && id == InputActionId::Cancel) {
    if (closeButton) closeButton->Click();
  } else if (pressed && listMode && (id == InputActionId::Up || id == InputActionId::Down)) {
    detailPanel->selection->Navigate(DirectionOf(id));
  }
  return true;
}

void DieInfoOverlay::SetListMode(bool on) {
  const bool wasOn = std::exchange(listMode, on);
  listPrompt->SetIconEnabled(!on);
  if (on) {
    detailPanel->selection->Focus();
  } else if (wasOn) {
    detailPanel->selection->ClearSelection();
  }
}

void DieInfoOverlay::OnOpened() { PlayPanelSound(sounds::kPopup); }

// The base OnClosed calls this virtual method, so the override changes the closing sound as well
// as the opening one.
void DieInfoOverlayB::OnOpened() { PlayPanelSound(sounds::kPage); }

}  // namespace pebblor
