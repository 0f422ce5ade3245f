/*
 * Shows a codex card and moves the run on once the player accepts it. Setup passes the request to
 * the panel, which fills in the card and starts typing its text. A click on the button leads to
 * Continue, which has the screen close the card through `onContinue` and then advances the run.
 * Init has to come first, as it connects the button and that callback.
 */
#include "runlogic/ui/screens/shared/item_card_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void ItemCardPanel::Init() {
  continueButton->SetClickHandler({this, &ItemCardPanel::Continue});
  continueButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  ClearText();
  continuePrompt->SetAction(InputActionId::Confirm);
}

void ItemCardPanel::Show(Ref<ItemCardRequest> request) {
  const auto card = request->card;
  continueButton->SetLabelKey(request->altLabel ? kAltKey : request->primaryLabel ? kPrimaryKey : kSecondaryKey);
  // Continue disabled the button for the card before, so each new card has to enable it again.
  continueButton->SetEnabled(true);
  icon->sprite = AssetLibrary::Instance()->GetSpriteO(card->key);
  // A card without a picture shows none, rather than an empty white square.
  icon->GetGameObject()->SetActive(static_cast<bool>(icon->sprite));
  typewriter->SetHiddenText(GameUtils::ReplaceTextTokens(card->text));
  typewriter->StartShowing(/*restart=*/true);
  title->SetText(card->title);
  subtitle->SetText(card->subtitle);
  // Comes after the texts are set, so that the layout is worked out from this card's words and not
  // the last one's.
  RebuildLayout(cardRoot);
  showAnimator->SetBool(kShownParameter, true);
}

void ItemCardPanel::ClearText() { typewriter->SetHiddenText({}); }

void ItemCardPanel::Continue() {
  if (!continueButton->IsEnabled() || !MayPress(continueButton)) return;
  // Disabled before anything is called, so a second press, even one arriving during the callbacks,
  // cannot advance the run twice.
  continueButton->SetEnabled(false);
  // The old card is closed before the run moves on. The other way round, a card put up by Advance
  // would be wiped by this Deactivate.
  onContinue();
  RunManager::Instance()->Advance();
}

void ItemCardPanel::Submit(bool pressed) { continueButton->Submit(pressed); }

void ItemCardScreen::Init() {
  panel->Init();
  panel->onContinue = {this, &ItemCardScreen::Deactivate};
  panel->SetActiveIfChanged(false);
}

void ItemCardScreen::Setup(Ref<ScreenRequest> given) {
  const auto request = given.As<ItemCardRequest>();
  // A request of another type is ignored, and the panel stays as it was.
  if (!request) return;
  panel->SetActiveIfChanged(true);
  panel->Show(request);
}

void ItemCardScreen::Deactivate() {
  panel->ClearText();
  panel->SetActiveIfChanged(false);
}

bool ItemCardScreen::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // Only the press of Confirm is taken. Its release and all other actions return false.
  if (!pressed || id != InputActionId::Confirm) return false;
  panel->Submit(pressed);
  return true;
}

}  // namespace pebblor
