/*
 * Keeps the currency counter, the upgrade points, the speaker's portrait and the inspection panel
 * in step with the run and the dialogue. Init puts the displays in their resting state, and Follow
 * then ties the handlers to the managers' events. The portrait and the inspection take turns: a
 * speaker's page puts the inspection away, and the end of the speech brings it back if
 * shownInspection still holds a request.
 */
#include "runlogic/presentation/props/run_event_animator.h"

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/coroutine.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/following.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speaker.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/inspect/inspection_panel.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"

namespace pebblor {

namespace {

/// Whether the manager is there, known already or standing in the scene. Asking for one that is not would make one.
template <class Manager>
bool IsThere() {
  // The known instance is tried first, so the scene is searched only when there is none.
  return Manager::HasInstance() || FindObjectOfType<Manager>();
}

}  // namespace

void SpeakerPortraitPanel::Clear() {
  portrait->SetEnabled(false);
  nameLabel->SetText({});
  defaultFrame->SetEnabled(true);
  fallbackFrame->SetEnabled(false);
}

void SpeakerPortraitPanel::ShowFallback() {
  // Clear blanks the portrait and the name first, so nothing of the last speaker is left beside
  // the fallback frame.
  Clear();
  defaultFrame->SetEnabled(false);
  fallbackFrame->SetEnabled(true);
}

void SpeakerPortraitPanel::ShowPortrait(std::string_view picture, const std::string& name) {
  ShowPicture(portrait, AssetLibrary::Instance()->GetSpriteOrDefault(picture));
  nameLabel->SetText(name);
  defaultFrame->SetEnabled(false);
  fallbackFrame->SetEnabled(false);
}

bool SpeakerPortraitPanel::HasPortrait(std::string_view picture) {
  const Ref<AssetLibrary> library = AssetLibrary::Instance();
  // The library answers a missing picture with a default, so a miss can't be told by null. It is
  // told by getting the same sprite as the placeholder's name gives, which also means that a
  // speaker whose picture is the placeholder counts as having none.
  return library->GetSpriteOrDefault(picture) != library->GetSpriteOrDefault(kPlaceholderPortrait);
}

void SpeakerPortraitPanel::Show(const std::string& speakerKey) {
  const auto dialogue = DialogueTable::FindDialogue(speakerKey, true);
  // The sources are tried in order: a die of that name, a dialogue entry with a portrait of its
  // own, a character profile, then the fallback. A dialogue entry without a portrait does not stop
  // the search, so its speaker can still get a name from the profile.
  if (const Ref<DieDefinition> die = DieCatalogue::GetByName(speakerKey)) {
    ShowPortrait(die->name, die->title);
  } else if (dialogue && HasPortrait(dialogue->name)) {
    ShowPortrait(dialogue->name, dialogue->title);
  } else if (const auto profile = CharacterTable::GetProfile(speakerKey)) {
    // A profile gives only a name here, so the picture is switched off lest the last speaker's
    // face stay beside it.
    nameLabel->SetText(profile->title);
    portrait->SetEnabled(false);
  } else {
    ShowFallback();
  }
}

void UpgradePointsProp::Refresh() {
  SetPrice(RunManager::Instance()->GetUpgradeCost());
  gainFeedback->Reset();
  spendFeedback->Reset();
}

void UpgradePointsProp::OnPointsGained(int points) {
  // The event's number is shown as the points held, not added to what the label had: 3 points
  // against a cost of 5 give the label 3 and 5.
  ratioLabel->SetValues(points, RunManager::Instance()->GetUpgradeCost());
  gainFeedback->Play();
  animator->SetTrigger(kGainTrigger);
}

void UpgradePointsProp::OnPointsSpent(int points) {
  ratioLabel->SetValues(points, RunManager::Instance()->GetUpgradeCost());
  spendFeedback->Play();
  animator->SetTrigger(kSpendTrigger);
}

// Also the handler for a changed cost, so the price comes from the caller while the points are
// read from the run.
void UpgradePointsProp::SetPrice(int price) { ratioLabel->SetValues(RunManager::Instance()->upgradePoints, price); }

void RunEventAnimator::Init() {
  currencyCounter->Init();
  speakerPanel->Clear();
  upgradePanel->Refresh();
  leftButton->SetClickHandler({this, &RunEventAnimator::OnLeftButton});
  rightButton->SetClickHandler({this, &RunEventAnimator::OnRightButton});
  SetSpeakerSide(false);
  // Following starts last, so no event reaches a counter or panel that has not been set up yet.
  Follow(true);
}

void RunEventAnimator::Update() {
  MovableObject::Update();
  // The book of a place opens only while the run is at one of its stops; elsewhere the button would answer nothing,
  // and the launcher's own button beside it opens the destination's book.
  if (RunManager::HasInstance()) rightButton->SetActiveIfChanged(RunManager::Instance()->placeSceneActive);
}

void RunEventAnimator::SetHandlers(Callback<void()> left, Callback<void()> right) {
  onLeftButton = left;
  onRightButton = right;
}

// One list serves both ways, tying the handlers when follow is true and untying them when it is
// false, so an event added here is covered for both. The events of a manager that is not there are
// skipped, and are followed later only if this is called again.
void RunEventAnimator::Follow(bool follow) {
  if (IsThere<RunManager>()) {
    const Ref<RunManager> run = RunManager::Instance();
    SetFollowing(run->coinsChanged, follow, {currencyCounter, &CounterFadeAdapter::ShowValue});
    SetFollowing(run->coinsSpent, follow, {currencyCounter, &CounterFadeAdapter::ShowValueSpent});
    SetFollowing(run->metaPointsChanged, follow, {this, &RunEventAnimator::OnMetaPointsChanged});
    SetFollowing(run->metaPointsRemoved, follow, {this, &RunEventAnimator::OnMetaPointsRemoved});
    SetFollowing(run->upgradePointsChanged, follow, {upgradePanel, &UpgradePointsProp::OnPointsGained});
    SetFollowing(run->upgradePointsSpent, follow, {upgradePanel, &UpgradePointsProp::OnPointsSpent});
    SetFollowing(run->upgradeCostChanged, follow, {upgradePanel, &UpgradePointsProp::SetPrice});
    SetFollowing(run->commandExecuted, follow, {this, &RunEventAnimator::OnCommandExecuted});
  }
  if (IsThere<DialogueManager>()) {
    SetFollowing(DialogueManager::Instance()->speakerPage, follow, {this, &RunEventAnimator::OnSpeakerPage});
    SetFollowing(DialogueManager::Instance()->speechEnded, follow, {this, &RunEventAnimator::OnSpeechEnded});
  }
}

void RunEventAnimator::SetSpeakerSide(bool left) { animator->SetBool(kSpeakerSideFlag, left); }

bool RunEventAnimator::ToggleCurrencyView() {
  currencyCounter->ToggleWithSound();
  // Read after the toggle, so the caller learns which view is now on show: true for the main one.
  return currencyCounter->MainShown();
}

void RunEventAnimator::OnMetaPointsChanged(int) { currencyCounter->ShowProfileGain(); }

void RunEventAnimator::OnMetaPointsRemoved(int) { currencyCounter->ShowProfileLoss(); }

// The command itself is not looked at: whichever one ran, the counter goes back to its main view.
void RunEventAnimator::OnCommandExecuted(Ref<ScriptCommand>) { currencyCounter->StopAndShowMain(); }

void RunEventAnimator::PlayButtonSound() { PlayEffect(sounds::kClick); }

void RunEventAnimator::ShowInspection(Ref<InspectionRequest> request) {
  if (!request) return;
  if (request->show) {
    // Kept so that OnSpeechEnded can show the same request again after a speaker has taken its
    // place.
    shownInspection = request;
    SetSpeakerSide(true);
    speakerPanel->SetActiveIfChanged(false);
    inspectionPanel->Show(request);
    return;
  }
  // Forgotten before onCompleted runs, so a speech that ends during or after that call does not
  // bring the outcome back. Only this branch completes the request here; a shown one is handed to
  // the panel.
  shownInspection = nullptr;
  SetSpeakerSide(false);
  request->onCompleted();
}

void RunEventAnimator::OnSpeakerPage(Ref<SpeechPage> page) {
  speakerPanel->SetActiveIfChanged(true);
  // The inspection panel may be unset, and then speakers are still shown. The request stays in
  // shownInspection, as hiding the panel does not end it.
  if (inspectionPanel) inspectionPanel->SetActiveIfChanged(false);
  speakerPanel->Show(page->SpeakerKey());
  // A speaker of no side leaves the portrait where it is.
  if (!page->speaker) return;
  if (page->speaker->side == SpeakerSide::Left) SetSpeakerSide(true);
  if (page->speaker->side == SpeakerSide::Right) SetSpeakerSide(false);
}

void RunEventAnimator::OnSpeechEnded(Ref<SpeechRequest>) {
  speakerPanel->Clear();
  // Must come before the outcome is shown again: ShowInspection turns the side to the left, and in
  // the other order this line would undo that.
  SetSpeakerSide(false);
  // A speech made while the run's outcome was on show has put it away for the speaker; once it ends the outcome
  // comes back, since nothing else would show it again while the room of keepsakes stays open.
  if (shownInspection) ShowInspection(shownInspection);
}

void RunEventAnimator::OnLeftButton() {
  PlayButtonSound();
  onLeftButton();
}

void RunEventAnimator::OnRightButton() {
  // Checked before the sound, so a refused press is silent as well as without effect.
  if (!MayPress(rightButton)) return;
  PlayButtonSound();
  onRightButton();
}

}  // namespace pebblor
