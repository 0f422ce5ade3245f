/*
 * Spends two purses on perks: points, which this screen holds, and metaPoints, which belong to the
 * save. Setup takes the points from the request, the counter reports a completed hold to Buy, and
 * a purchase and a conversion both end in RefreshAll, so that labels, list and counter show the
 * same amounts. The save is written only in KeepWhatWasBought, so a new way out of the shop has to
 * reach it. The navigator at the end starts the screen and gives the pause menu the first claim on
 * input.
 */
#include "runlogic/ui/screens/perks/perk_shop_screen.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/widgets/animator_toggle_panel.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/perks/counter_panel.h"
#include "runlogic/ui/screens/perks/perk_entry.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/perks/perk_list_panel.h"

namespace pebblor {
namespace {

/// A source's volume stops at 1, so the music is at its full well before the fade ends.
constexpr float kMusicFadeTarget = 3;
constexpr float kMusicFadeSeconds = 1;

Ref<SaveData> Profile() { return GameManager::Instance()->currentSave; }

}  // namespace

void PerkShopScreen::Init() {
  convertButton->SetClickHandler({this, &PerkShopScreen::ConvertPoints});
  convertButton->AddClickHandler([] {
    PlayEffect(sounds::kClick);
    PlayEffect(sounds::kCoinGain);
  });
  perkList->Init();
  perkList->SetSelectionHandler({this, &PerkShopScreen::OnPerkSelected});
  perkDetail->Init();
  perkDetail->SetSources({this, &PerkShopScreen::BuyWithPoints}, {this, &PerkShopScreen::BuyWithCurrency});
  perkDetail->Clear();
  spareButton->SetActiveIfChanged(false);
  spareButton->ClearClickHandlers();
  continueButton->SetClickHandler({this, &PerkShopScreen::Continue});
  continueButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  // Without it the way out was only the pause menu, which a newcomer does not look for.
  if (backButton) {
    backButton->SetClickHandler({this, &PerkShopScreen::BackToMenu});
    backButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  }
  noSelectionHint->SetActive(true);
  // Silent at first, so that Setup can fade the music in once it plays.
  music->SetVolume(0);
  music->Stop();
  convertPrompt->SetAction(InputActionId::Alternate);
  continuePrompt->SetAction(InputActionId::Confirm);
  if (backPrompt) backPrompt->SetAction(InputActionId::Cancel);
}

void PerkShopScreen::Setup(Ref<ScreenRequest> request) {
  if (const auto shopRequest = request.As<PerkShopRequest>()) points = shopRequest->points;
  if (points == 0) DisableConverting();
  RefreshLabels();
  RefreshPerkList();
  // Until the perk that opens the shop is owned there is no list, and OnInput sends it no moves;
  // converting and continuing work without it.
  if (!OwnsPerk(PerkTable::Get(perk_keys::kPerkShop))) perkList->SetActiveIfChanged(false);
  // By pad no perk would look focused until a move: the first one takes the focus, and so shows what it does.
  if (InputManager::Instance()->GamepadMode() && perkList->GetGameObject()->ActiveSelf()) perkList->FocusFirst();
  PlayEffect(sounds::kOpen);
  music->Play();
  Tweens::Volume(music, kMusicFadeTarget, kMusicFadeSeconds);
}

bool PerkShopScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Releases have to get through as well as presses, since letting go ends a hold on a buy button;
  // the buttons below act on the press alone.
  if (id == InputActionId::Submit || id == InputActionId::PadSwitchTab) {
    perkDetail->HandleInput(id, value, pressed, amount);
  } else if (pressed && id == InputActionId::Alternate) {
    convertButton->Click();
  } else if (pressed && id == InputActionId::Confirm) {
    continueButton->Click();
  } else if (pressed && id == InputActionId::Cancel && backButton) {
    // The pad's way back is the button back to the menu, as its prompt shows; Escape keeps the pause menu.
    backButton->Click();
  } else if (perkList->GetGameObject()->ActiveSelf()) {
    perkList->HandleInput(id, value, pressed, amount);
  }
  return true;
}

// Moves all points into the save's currency: 6 points add 6 times kCurrencyPerPoint to metaPoints.
// A second call adds nothing, as points is then 0.
void PerkShopScreen::ConvertPoints() {
  Profile()->metaPoints += points * kCurrencyPerPoint;
  points = 0;
  RefreshAll();
  DisableConverting();
}

void PerkShopScreen::BuyWithPoints(Ref<PerkDefinition> perk) { Buy(perk, perk->cost, points); }

void PerkShopScreen::BuyWithCurrency(Ref<PerkDefinition> perk) { Buy(perk, perk->formulaCost, Profile()->metaPoints); }

// The purse is a reference to points or to the save's metaPoints, so the subtraction is the
// payment itself. A purse of 10 pays a price of 10 and is left at 0; one of 9 stays as it is, and
// the perk stays locked.
void PerkShopScreen::Buy(Ref<PerkDefinition> perk, int price, int& purse) {
  if (purse < price) return;
  purse -= price;
  Profile()->unlockRecords->Unlock(perk);
  RefreshAll();
}

void PerkShopScreen::OnPerkSelected(Ref<PerkDefinition> perk) {
  noSelectionHint->SetActive(!perk);
  if (!perk) return perkDetail->Clear();
  perkDetail->SetActiveIfChanged(true);
  // SetPerk shows no prices, so RefreshDetail has to follow it.
  perkDetail->SetPerk(perk);
  RefreshDetail();
}

void PerkShopScreen::Continue() {
  // Saved before the fade begins; the next scene is asked for only when the fader calls back.
  KeepWhatWasBought();
  fader->Close({this, &PerkShopScreen::StartNextRun});
}

void PerkShopScreen::StartNextRun() {
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::AtPlace});
}

void PerkShopScreen::BackToMenu() {
  KeepWhatWasBought();
  fader->Close({this, &PerkShopScreen::GoToMenu});
}

void PerkShopScreen::GoToMenu() { SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)}); }

// Leaving through the pause menu changes the scene without Continue or BackToMenu, so the
// purchases and the leftover points are kept here instead.
void PerkShopScreen::OnDestroy() {
  if (!kept) KeepWhatWasBought();
}

// Converting comes before saving, because points live only in this screen and what is left of them
// would be lost with it. A repeated call saves again but has no points left to convert.
void PerkShopScreen::KeepWhatWasBought() {
  kept = true;
  ConvertPoints();
  SaveManager::Save();
  GameManager::Instance()->ApplyUnlocks(Profile()->unlockRecords);
}

void PerkShopScreen::DisableConverting() {
  convertButton->SetInteractable(false);
  convertPrompt->SetIconEnabled(false);
}

void PerkShopScreen::RefreshAll() {
  RefreshLabels();
  RefreshPerkList();
  RefreshDetail();
}

void PerkShopScreen::RefreshLabels() {
  pointsLabel->SetText(PointsText(points));
  pointsLabel2->SetText(PointsText(points));
  currencyLabel->SetText(CurrencyText(Profile()->metaPoints));
  convertedLabel->SetText(CurrencyText(points * kCurrencyPerPoint));
}

// The list is not given the pad's focus here: its highlight marks the perk that is selected, and a move of the pad
// selects, so a focus of its own would light a perk whose detail is not shown.
void PerkShopScreen::RefreshPerkList() { perkList->Fill(PerkTable::ListRows(), points, Profile()->metaPoints); }

// Harmless while no perk is selected, since the counter then ignores the refresh; RefreshAll
// relies on that.
void PerkShopScreen::RefreshDetail() { perkDetail->Refresh(points, Profile()->metaPoints); }

void MusicRoomNavigator::Start() {
  // Init creates the SelectionGroup that Setup fills, so it has to come before the refresh.
  shopScreen->Init();
  ResetState();
  Refresh();
  InputManager::Instance()->AddListener(this);
}

void MusicRoomNavigator::PrepareRefresh() {
  pauseMenu = FindObjectOfType<PauseMenu>();
  pauseMenu->Close();
  shopScreen->Setup(New<PerkShopRequest>(SceneTransition::Pending().value2));
  GameManager::Instance()->RefreshLastRunRecord();
}

bool MusicRoomNavigator::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Checked before CanInteract, so the pause menu opens even while the shop takes no input. Cancel
  // is left out, since the shop uses it for its back button.
  if (pressed && (id == InputActionId::Back || id == InputActionId::Pause)) {
    pauseMenu->Refresh();
    return true;
  }
  return GameManager::Instance()->CanInteract() && SceneNavigator::OnInput(id, value, pressed, amount);
}

}  // namespace pebblor
