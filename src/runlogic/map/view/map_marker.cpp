#include "runlogic/map/view/map_marker.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {

void MapProgressBadge::Show(Ref<UnlockGroup> group) {
  badgeRenderer->color = GameUtils::GetColorPalette()->GetNodeColor(group);
  const auto perk = PerkTable::Get(UnlockManager::kLanternsPerk);
  if (!perk) return;
  const bool lanternsLit = GameManager::Instance()->currentSave->unlockRecords->GetValue(perk);
  extraObject->SetActive(group->key == unlock_key::kPedlar || (lanternsLit && group->key == unlock_key::kLantern));
}

void MapMarker::SetPlace(Ref<PlaceDefinition> newPlace, int placeIndex) {
  place = newPlace;
  index = placeIndex;
}

void MapMarker::RefreshProgress() {
  const auto progress = GameManager::Instance()->currentSave->progress;
  const auto dweller = progress->HasCompletedEntry(place) ? progress->GetCompletedEntry(place) : nullptr;
  progressBadge->SetActiveIfChanged(static_cast<bool>(dweller));
  if (dweller) progressBadge->Show(dweller);
}

void ClickableMapMarker::Click() {
  const auto game = GameManager::Instance();
  // Using the lesson's target lifts its restriction, so whether the click was the lesson's is read first.
  const bool marked = game->tutorialRestricted;
  if (!game->CanInteract() && game->dialogueShowing && !marked && !clickWaits) {
    clickWaits = true;
    CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ClickOnceTheWordsHaveGone(), CachedGameObject()));
    return;
  }
  if (!game->CanInteract() || !MapTakesInput() || (marked && !game->IsTutorialTarget(CachedGameObject()))) return;
  PlayClickSound();
  // A lesson that points at a stop twice, first to read it and then to travel there, goes on to the card's Travel
  // button: the second click must leave the card up rather than put it away.
  if (marked && selected) return;
  SetChosen(!selected);
  clickHandler(this, isReachable, selected);
}

FloatCoroutine ClickableMapMarker::ClickOnceTheWordsHaveGone() {
  const auto game = GameManager::Instance();
  const auto words = DialogueManager::Instance();
  // The guide reads the click in this frame, and the words either go or turn to their next page.
  co_yield CoroutineScheduler::kWaitForOneFrame;
  const bool wordsWent = !words->IsBlocking();
  // The game takes input as soon as the words start to fade, but a map that the words held back, as a tip said before
  // the next choice of the way, opens to choices only once they have gone.
  const auto ready = [&] { return game->CanInteract() && MapTakesInput(); };
  for (float waited = 0; wordsWent && waited < kWordsGoingSeconds && !ready(); waited += Time::UnscaledDeltaTime()) {
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  clickWaits = false;
  // Words that went on to another page are still being read, and a lesson that came meanwhile has its own say.
  if (wordsWent && ready() && !game->tutorialRestricted) Click();
}

// A release is no second press: otherwise a press and its release would open a marker's card and close it again.
void ClickableMapMarker::Submit(bool pressed) {
  if (pressed) Click();
}

void ClickableMapMarker::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void ClickableMapMarker::PlayClickSound() const { PlayEffect(isReachable ? sounds::kSelect : sounds::kClick); }

void MapLinkMarker::Init() {
  material = renderer->GetMaterial();
  SetChosen(false);
  SetFocused(false);
}

void MapLinkMarker::SetNodes(Ref<RunMapNode> earlier, Ref<RunMapNode> later) {
  to = earlier;
  from = later;
}

void MapLinkMarker::MarkSpent() {
  spent = true;
  material->SetColor(RunMapNodeLook::kGlowColor, Color::kBlack);
}

void MapLinkMarker::SetChosen(bool chosen) {
  selected = chosen;
  selectionObject->SetActive(chosen);
}

}  // namespace pebblor
