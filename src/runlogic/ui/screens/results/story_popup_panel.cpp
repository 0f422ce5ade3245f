/*
 * Plays the story popup that precedes a won run's result. StoryPopupPanel creates a card for the
 * requested kind, and the card's entrance animation starts a coroutine that pops in the party's
 * portraits and then types a text. When the text is complete the card reports ready, and from then
 * on presses move the popup forward: to the twist's text card if there is one, then to a fade-out,
 * after which the card is destroyed and the request's continuation runs. Three flags hold the
 * progress, and Hide resets them all.
 */
#include "runlogic/ui/screens/results/story_popup_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPauseAfterFade = 0.3f;
constexpr float kPortraitStartScale = 4;
constexpr float kPortraitPopSeconds = 0.2f;
constexpr float kPortraitInterval = 0.1f;
constexpr std::string_view kQuote = "\"";

// Runs the callback once both the fade and the pause are over, 0.5 + 0.3 = 0.8 seconds after the
// call.
void FadeThen(Ref<CanvasGroup> group, float alpha, Callback<void()> afterwards) {
  Tweens::NewSequence()
      ->Append(Tweens::Fade(group, alpha, kFadeSeconds))
      ->AppendInterval(kPauseAfterFade)
      ->AppendCallback(afterwards)
      ->SetTarget(group);
}

// The portrait starts transparent at four times its size. The tint to white brings the opacity
// back while the joined tween shrinks it to normal size, so both end together after 0.2 seconds.
void PopIn(Ref<Image> portrait) {
  portrait->SetEnabled(true);
  portrait->GetTransform()->SetLocalScale(kOne * kPortraitStartScale);
  portrait->color.a = 0;
  PlayEffect(sounds::kReveal);
  Tweens::NewSequence()
      ->Append(Tweens::Tint(portrait, Color::kWhite, kPortraitPopSeconds))
      ->Join(Tweens::Scale(portrait->GetTransform(), kOne, kPortraitPopSeconds));
}

}  // namespace

// Gives null past the end of the party, for an empty place and for a die that is not of an active
// kind. Setup and Reveal both ask here, so the portraits that were given a picture are the ones
// that pop in.
Ref<Die> PartyIntroCard::PortrayedDie(int index) {
  const List<Ref<Die>>& party = DiceInventory::Instance()->party;
  return index < party.Count() && party[index] && party[index]->IsActiveKind() ? party[index] : nullptr;
}

void PartyIntroCard::Setup(Callback<void()> onReady, AssetKind kind) {
  for (int i = 0; i < portraits.Count(); ++i) {
    // The image stays disabled until PopIn, even where the portrait's object is switched on below.
    portraits[i]->SetEnabled(false);
    const Ref<Die> die = PortrayedDie(i);
    portraits[i]->GetGameObject()->SetActive(static_cast<bool>(die));
    if (die) portraits[i]->sprite = PictureOf(die->definition);
  }
  const Ref<UiText> row = UiTextTable::Get(fmt::format("{}{}", kTextKeyPrefix, EnumName(kind)));
  // The text is put between quotation marks: Well done becomes "Well done".
  typewriter->SetHiddenText(fmt::format("{0}{1}{0}", kQuote, row->text));
  // Clearing first leaves onReady as the sole listener, so an earlier setup is not told again.
  typewriter->onTextShown.Clear();
  typewriter->onTextShown.Add(onReady);
  animator->SetBool(kShownParameter, true);
}

void PartyIntroCard::StartReveal() { CoroutineScheduler::RunCoroutine(Reveal()); }

void PartyIntroCard::StartTypewriter() { typewriter->StartShowing(); }

FloatCoroutine PartyIntroCard::Reveal() {
  for (int i = 0; i < portraits.Count(); ++i) {
    if (!portraits[i]) co_return;
    // A place without a portrait costs no waiting time. The wait of 0.1 seconds is shorter than
    // the pop of 0.2, so neighbouring portraits overlap: the second starts when the first is
    // halfway.
    if (!PortrayedDie(i)) continue;
    PopIn(portraits[i]);
    co_yield CoroutineScheduler::WaitForSeconds(kPortraitInterval);
  }
  StartTypewriter();
}

void TextCardPanel::Show(Ref<EncounterTwist> row, Callback<void()> onShown) {
  SetActiveIfChanged(true);
  canvasGroup->SetAlpha(0);
  icon->sprite = AssetLibrary::Instance()->GetSpriteL(row->iconName);
  title->SetText(row->title);
  text->SetText(row->description);
  // onShown comes after the fade-in and its pause, and not when the card is first visible.
  FadeThen(canvasGroup, 1, onShown);
  SteamAchievements::Instance()->OnLocationsComplete(CurrentSave()->locationCounters->AllAtLeastFive());
}

void StoryPopupPanel::Show(const StoryPopupRequest& newRequest) {
  // The popup starts listening before it is known whether there is a card, so the continuation has
  // to remove the listener on both paths.
  InputManager::Instance()->AddListener(this);
  request = newRequest;
  card = request.showCard && request.kind != AssetKind::SceneC ? CreateCard() : nullptr;
  // Here the continuation runs inside Show, before the caller gets control back.
  if (!card) return request.continuation();
  card->GetTransform()->SetAsFirstSibling();
  card->Setup({this, &StoryPopupPanel::OnCardReady}, request.kind);
  card->GetRectTransform()->SetSizeDelta({0, 0});
  // The fade at the end of an earlier popup, or Hide, has left the whole group transparent.
  canvasGroup->SetAlpha(1);
}

// Null if the kind has no prefab, which Show treats like a request without a card. The new card is
// a child of the popup and lives until Finish destroys it.
Ref<PartyIntroCard> StoryPopupPanel::CreateCard() {
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetFixedPrefabByKind(request.kind);
  return prefab ? Instantiate<PartyIntroCard>(prefab, GetTransform()) : nullptr;
}

void StoryPopupPanel::Hide() {
  cardReady = textCardStarted = textCardDone = false;
  canvasGroup->SetAlpha(0);
  textCard->SetActiveIfChanged(false);
}

// With a twist, the first press after the card is ready opens the text card, presses during its
// fade-in are ignored, and the next one closes the popup. Without a twist the first press closes
// it.
void StoryPopupPanel::Advance() {
  if (!cardReady) return;
  if (request.eventRow && !textCardStarted) return ShowTextCard();
  if (request.eventRow && !textCardDone) return;
  // The shown text card stays done until the popup is hidden: a popup shown again before that skips it, and would
  // otherwise wait for a card that never comes.
  cardReady = false;
  // With cardReady already cleared, further presses during the fade return early, so Finish is not
  // scheduled twice for one card.
  FadeThen(canvasGroup, 0, {this, &StoryPopupPanel::Finish});
}

void StoryPopupPanel::ShowTextCard() {
  textCardStarted = true;
  textCard->Show(request.eventRow, {this, &StoryPopupPanel::OnTextCardDone});
}

void StoryPopupPanel::Finish() {
  // The card goes before the continuation runs. The continuation may show the popup again, and the
  // card created then must not be the one destroyed here.
  Destroy(card->GetGameObject());
  card = nullptr;
  request.continuation();
}

bool StoryPopupPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  // The listed presses count as handled even while Advance ignores them. Releases and other
  // actions are reported as not handled.
  if (!pressed || (id != Click && id != Continue && id != ContactStart && id != Submit && id != Cancel)) return false;
  Advance();
  return true;
}

}  // namespace pebblor
