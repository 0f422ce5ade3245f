/*
 * Runs a shell game for a prize: the cups show what they hold, turn over, swap places at random,
 * and the player picks one. The panel's buttons start the stages, and the board plays them as
 * coroutines: IntroRoutine ends by showing the start button, ShuffleRoutine by allowing a pick,
 * and RevealRoutine by showing the continue button. Throughout, cups[i] is the cup standing at
 * slots[i]; swaps, layout and gamepad order all rest on that. SetPickHandler must have been called
 * before a cup is picked.
 */
#include "runlogic/ui/screens/cups/cup_offer_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {
namespace {

constexpr float kNextFrame = CoroutineScheduler::kWaitForOneFrame;
// The pause between the stages of the intro, the shuffle and the reveal.
constexpr float kBeat = 0.5f;
constexpr float kFlipVolume = 0.9f;
constexpr float kSwapVolume = 1.2f;
// How far a swapping cup arcs; the second cup of the pair takes the same value negated.
constexpr float kJumpPower = 200;
constexpr float kShortestSwap = 0.2f;
constexpr float kLongestSwap = 0.4f;
constexpr float kShortestPause = 0.05f;
constexpr float kLongestPause = 0.1f;
constexpr Vec3 kPickPunch{0.1f, 0.1f, 0.1f};
constexpr PunchOptions kPickPunchOptions{.duration = 0.1f, .vibrato = 2, .elasticity = 1};
constexpr float kAfterFlip = 0.2f;
constexpr float kAfterReveal = 0.3f;

void SetScale(Ref<Transform> transform, float scale) { transform->SetLocalScale(Vec3(scale)); }

}  // namespace

Ref<PanelConfig> OfferCup::Config() {
  if (!config) config = ConfigAssetRegistry::PanelConfig();
  return config;
}

void OfferCup::OnEnable() {
  // The entry may have come before the cup was shown; what it hides still counts.
  hasContent = entry && entry->HasContent();
  ShowBack();
  hoverBehaviour->SetEnabled(false);
  marker->SetActive(false);
  ArmRelays();
}

// Either relay may be absent. Their callbacks are what lets a reveal finish, so they are set both
// at the board's Init and whenever the cup is enabled.
void OfferCup::ArmRelays() {
  if (resultRelay) resultRelay->SetCallback({this, &OfferCup::OnResultAnimationDone});
  if (prizeRelay) prizeRelay->SetCallback({this, &OfferCup::OnPrizeAnimationDone});
}

void OfferCup::SetHandlers(Callback<void(Ref<OfferCup>)> picked, Callback<void(Ref<OfferCup>)> selected) {
  onPicked = picked;
  onSelected = selected;
}

void OfferCup::SetPickable(bool canPick) {
  pickable = canPick;
  marker->SetActive(canPick);
}

// Takes null for a cup without an entry. Both kinds of picture are switched off first, so nothing
// of the last prize stays, and then gear is preferred to a relic.
void OfferCup::SetEntry(Ref<GearOfferEntry> shown) {
  entry = shown;
  hasContent = entry && entry->HasContent();
  gearIcon->SetEnabled(false);
  gearIconShadow->SetEnabled(false);
  relicIcon->SetActiveIfChanged(false);
  if (hasContent && entry->gear) {
    ShowPicture(gearIcon, PictureOf(entry->gear));
    ShowPicture(gearIconShadow, PictureOf(entry->gear));
  } else if (hasContent) {
    relicIcon->SetActiveIfChanged(true);
    relicIcon->Show(entry->relic);
  }
  hoverBehaviour->SetEnabled(true);
  // RevealRoutine waits for this flag, so a value left from the last game would let it rush past
  // the result.
  resultShown = false;
  SetScale(body, 1);
}

void OfferCup::SetPrizeShown(bool shown) {
  prizeFace->SetActive(shown);
  prizeFrame->GetGameObject()->SetActive(shown);
}

// Hides every part that could give the content away, including the prize detail, which is an
// object of its own.
void OfferCup::ShowBack() {
  emptyFace->SetActive(false);
  SetPrizeShown(false);
  prizeDetail->GetGameObject()->SetActive(false);
  backFace->SetActive(true);
  showingFront = false;
}

// An empty cup shows its empty face and leaves the prize detail off, so hasContent must be up to
// date by now.
void OfferCup::ShowFront() {
  emptyFace->SetActive(!hasContent);
  SetPrizeShown(hasContent);
  if (hasContent) prizeDetail->GetGameObject()->SetActive(true);
  backFace->SetActive(false);
  showingFront = true;
}

void OfferCup::ToggleFace() {
  if (showingFront) {
    ShowBack();
  } else {
    ShowFront();
  }
}

// Builds the flip paused, so that the caller decides when it starts. The cup narrows to a width of
// 0, changes its face while it can't be seen, and widens again: a scale of (1, 1, 1) goes to (0,
// 1, 1) and back.
Ref<Sequence> OfferCup::BuildFlip() {
  const Ref<PanelConfig> config = Config();
  const Ref<Sequence> flip = Tweens::NewSequence();
  flip->Pause();
  const Vec3 scale = flipper->LocalScale();
  flip->AppendCallback({this, [] { PlayEffect(sounds::kFlip, kFlipVolume); }});
  flip->Append(
      Tweens::Scale(flipper, Vec3{0, scale.y, scale.z}, config->flipCloseDuration)->SetEase(config->flipCloseEase));
  // The face is chosen when this step plays, not when the flip is built, so one sequence serves
  // both directions.
  flip->AppendCallback({this, &OfferCup::ToggleFace});
  flip->Append(
      Tweens::Scale(flipper, Vec3{1, scale.y, scale.z}, config->flipOpenDuration)->SetEase(config->flipOpenEase));
  return flip;
}

// Loops until StopWobble is called. It turns the body, while the lift and the intro scale the
// cup's own transform, so they don't disturb each other.
void OfferCup::StartWobble() {
  if (wobble) wobble->Pause();
  const Ref<PanelConfig> config = Config();
  wobble = Tweens::NewSequence();
  wobble->Append(Tweens::PunchRotation(body, Vec3{0, 0, config->wobbleStrength},
                                       {.duration = config->wobbleDuration, .vibrato = 10, .elasticity = 1}));
  wobble->AppendInterval(config->wobbleInterval);
  wobble->SetLoops(Tween::kForever);
  wobble->Play();
}

void OfferCup::StopWobble() {
  if (!wobble) return;
  wobble->Kill(/*complete=*/true);
  // Puts the body upright whatever angle the punch had reached.
  body->SetLocalRotation(kIdentity);
  // Makes a second StopWobble do nothing, so ResetLayout can call it on every cup.
  wobble = nullptr;
}

// Starts the chain that ends with resultShown: the result animation calls OnResultAnimationDone,
// which finishes an empty cup at once and lets a prize cup play its prize animation first.
void OfferCup::ShowResult(bool won) {
  winObject->SetActive(won);
  loseObject->SetActive(!won);
  // The outcome is not to be drowned by the other sounds of the reveal.
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(won ? sounds::kWin : sounds::kLose);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::High);
  if (resultRelay) resultRelay->animator->SetTrigger(kResultTrigger);
}

void OfferCup::OnResultAnimationDone() {
  if (!hasContent) {
    resultShown = true;
  } else {
    // The flag waits for OnPrizeAnimationDone, so the other cups don't turn while the prize is
    // still coming up.
    prizeRelay->animator->SetTrigger(kIntroFlag);
  }
}

void OfferCup::OnPrizeAnimationDone() { resultShown = true; }

// Called as the focus comes and goes. A cup that gains it tells the board, which takes the marks
// off all the others.
void OfferCup::SetSelected(bool selected) {
  hoverBehaviour->SetEnabled(false);
  marker->SetActive(selected);
  if (selected) onSelected(this);
}

void OfferCup::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Pick();
}

void OfferCup::Pick() {
  // The board makes all cups unpickable as soon as one is picked, so a second click during the
  // reveal ends here.
  if (!pickable) return;
  hoverBehaviour->SetEnabled(false);
  onPicked(this);
  PlayPickSound();
}

void OfferCup::ResetVisual() {
  SetScale(body, 1);
  hoverBehaviour->SetEnabled(false);
  marker->SetActive(false);
}

void OfferCup::PlayPickSound() { PlayEffect(sounds::kPick); }

void CupBoard::Init() {
  for (const auto& cup : cups) {
    cup->SetEntry(nullptr);
    cup->ShowBack();
    // SetEntry switches the hover behaviour on, so this has to come after it.
    cup->hoverBehaviour->SetEnabled(false);
    cup->marker->SetActive(false);
    cup->ArmRelays();
    cup->SetHandlers({this, &CupBoard::OnCupPicked}, {this, &CupBoard::OnCupSelected});
  }
  selection = New<SelectionGroup>();
  selection->ClearItems();
  selection->Configure({.horizontal = true, .wrap = false, .columns = 0, .snapToShortLine = true});
  selection->Clear();
}

void CupBoard::SetEntries(const List<Ref<GearOfferEntry>>& entries) {
  // Pairs by index over all cups, so the list must hold at least one entry for each cup.
  for (int i = 0; i < cups.Count(); ++i) cups[i]->SetEntry(entries[i]);
}

void CupBoard::SetPickable(bool canPick) {
  for (const auto& cup : cups) cup->SetPickable(canPick);
}

void CupBoard::EnablePicking() {
  SetPickable(true);
  selection->Clear();
  // The swaps have changed the order of the list, so the group is filled anew and left and right
  // follow the cups as they now stand.
  for (const auto& cup : cups) selection->Add(cup);
  // Every cup that may be picked is marked alike, so by pad none would look focused: the first takes the focus at
  // once, and the others' marks go as it does.
  if (InputManager::Instance()->GamepadMode()) selection->Select(0);
}

// Puts each cup exactly on the slot of its present index; the order left by the last shuffle is
// kept. If A, B, C became C, B, A, then C goes to slot 0.
void CupBoard::ResetLayout() {
  for (int i = 0; i < cups.Count(); ++i) {
    // A game left before its shuffle would otherwise keep its prize cup wobbling at the next offer.
    cups[i]->StopWobble();
    cups[i]->ResetVisual();
    // The slots are the cups' siblings, so their local places match.
    cups[i]->GetTransform()->SetLocalPosition(slots[i]->LocalPosition());
  }
  selection->Clear();
}

void CupBoard::ShowAllFronts() {
  for (const auto& cup : cups) cup->ShowFront();
}

void CupBoard::ShowAllBacks() {
  for (const auto& cup : cups) cup->ShowBack();
}

void CupBoard::OnCupPicked(Ref<OfferCup> cup) {
  SetPickable(false);
  selection->Clear();
  // SetPickable has just taken every mark off, so the picked cup gets its own back afterwards.
  cup->marker->SetActive(true);
  // The handler learns the entry now, before the reveal has played; only the continue button waits
  // for the animation.
  onPicked(cup->Entry());
  CoroutineScheduler::RunCoroutine(RevealRoutine(cup));
}

void CupBoard::OnCupSelected(Ref<OfferCup> cup) {
  for (const auto& other : cups) {
    if (other == cup) continue;
    other->hoverBehaviour->SetEnabled(false);
    other->marker->SetActive(false);
  }
}

// Keeps the list in step with the slots after two cups have moved. Both indexes are read before
// either element is overwritten.
void CupBoard::SwapInList(Ref<OfferCup> first, Ref<OfferCup> second) {
  const int a = cups.IndexOf(first);
  const int b = cups.IndexOf(second);
  cups[a] = second;
  cups[b] = first;
}

// Picks two different cups and builds their swap, paused. The slots are read now but the list
// changes only at the end of the jumps, so the next swap must not be built until this one has
// finished.
Ref<Sequence> CupBoard::SwapRandomPair() {
  const List<Ref<OfferCup>> pair = GameUtils::PickDistinct(cups, 2);
  const Ref<OfferCup> first = pair[0];
  const Ref<OfferCup> second = pair[1];
  const int a = cups.IndexOf(first);
  const int b = cups.IndexOf(second);
  Log::Info("Cups swap places {} and {}", a, b);
  const Vec3 toFirst = slots[a]->LocalPosition();
  const Vec3 toSecond = slots[b]->LocalPosition();
  const float duration = Random::Range(kShortestSwap, kLongestSwap);
  const float pause = Random::Range(kShortestPause, kLongestPause);
  const Ref<Sequence> swap = Tweens::NewSequence();
  swap->Pause();
  swap->AppendCallback({this, [] { PlayEffect(sounds::kSwap, kSwapVolume); }});
  // One cup arcs over, the other under.
  swap->Append(Tweens::LocalJump(first->GetTransform(), toSecond, kJumpPower, 1, duration));
  swap->Join(Tweens::LocalJump(second->GetTransform(), toFirst, -kJumpPower, 1, duration));
  swap->AppendCallback({this, [this, first, second] { SwapInList(first, second); }});
  // The pause belongs to the sequence, so waiting for the swap to end includes it.
  swap->AppendInterval(pause);
  return swap;
}

Ref<PanelConfig> CupBoard::Config() {
  if (!config) config = ConfigAssetRegistry::PanelConfig();
  return config;
}

// Finds the first cup with content; the routines handle a board where there is none.
Ref<OfferCup> CupBoard::PrizeCup() const {
  return cups.Find([](Ref<OfferCup> cup) { return cup->Entry() && cup->Entry()->HasContent(); });
}

void CupBoard::PlayIntro(Callback<void()> completion) {
  // Done before the coroutine starts, whose first step is a wait in which the cups would otherwise
  // be seen at full size.
  for (const auto& cup : cups) SetScale(cup->GetTransform(), 0);
  CoroutineScheduler::RunCoroutine(IntroRoutine(completion));
}

void CupBoard::StartShuffle(int swaps) {
  SetPickable(false);
  CoroutineScheduler::RunCoroutine(ShuffleRoutine(swaps));
}

FloatCoroutine CupBoard::IntroRoutine(Callback<void()> completion) {
  const Ref<PanelConfig> config = Config();
  co_yield CoroutineScheduler::WaitForSeconds(kBeat);
  // The loop is suspended between cups, so it goes over a copy that no change to the list can
  // disturb.
  for (const auto& cup : List(cups)) {
    Tweens::Scale(cup->GetTransform(), Vec3(1), config->cupAppearDuration)->SetEase(config->cupAppearEase);
    co_yield CoroutineScheduler::WaitForSeconds(config->cupAppearStagger);
  }
  co_yield CoroutineScheduler::WaitForSeconds(kBeat);
  List<Ref<Sequence>> flips;
  for (const auto& cup : cups) flips.Add(cup->BuildFlip());
  // All cups turn at the same moment here, unlike in the shuffle and the reveal, where they follow
  // one another.
  for (const auto& flip : flips) flip->Play();
  while (flips.Any([](Ref<Sequence> flip) { return flip->IsPlaying(); })) co_yield kNextFrame;

  // Points out the prize before the shuffle. With no prize on the board the intro goes straight to
  // its completion.
  if (const Ref<OfferCup> prize = PrizeCup()) {
    const auto lift = Tweens::Scale(prize->GetTransform(), config->cupLiftScale, config->cupLiftDuration)
                          ->SetEase(config->cupLiftEase);
    while (lift->IsPlaying()) co_yield kNextFrame;
    prize->StartWobble();
  }
  completion();
}

FloatCoroutine CupBoard::ShuffleRoutine(int swaps) {
  const Ref<PanelConfig> config = Config();
  const Ref<OfferCup> prize = PrizeCup();
  // The wobble loops forever and would give the prize cup away during the swaps.
  if (prize) prize->StopWobble();
  co_yield CoroutineScheduler::WaitForSeconds(kBeat);
  if (prize) {
    // Undoes the intro's lift, so that all cups have the same size once they are turned over.
    const auto lower =
        Tweens::Scale(prize->GetTransform(), 1.0f, config->cupLowerDuration)->SetEase(config->cupLowerEase);
    while (lower->IsPlaying()) co_yield kNextFrame;
  }
  List<Ref<Sequence>> flips;
  for (const auto& cup : List(cups)) {
    flips.Add(cup->BuildFlip());
    flips.Last()->Play();
    co_yield CoroutineScheduler::WaitForSeconds(config->flipStagger);
  }
  while (flips.Any([](Ref<Sequence> flip) { return flip->IsPlaying(); })) co_yield kNextFrame;
  co_yield CoroutineScheduler::WaitForSeconds(kBeat);
  for (int i = 0; i < swaps; ++i) {
    // Built inside the loop, after the previous swap has ended, because it reads the places the
    // cups have at that moment.
    const Ref<Sequence> swap = SwapRandomPair();
    swap->Play();
    while (swap->IsPlaying()) co_yield kNextFrame;
  }
  // The cups can be picked only from here on, when the last swap has come to rest.
  EnablePicking();
}

// Plays the picked cup to its end before the others turn, and calls onRevealDone last. Each stage
// waits for the one before.
FloatCoroutine CupBoard::RevealRoutine(Ref<OfferCup> cup) {
  const Ref<PanelConfig> config = Config();
  const auto punch = Tweens::PunchScale(cup->GetTransform(), kPickPunch, kPickPunchOptions);
  while (punch->IsPlaying()) co_yield kNextFrame;
  co_yield CoroutineScheduler::WaitForSeconds(kBeat);
  const Ref<Sequence> flip = cup->BuildFlip();
  flip->Play();
  while (flip->IsPlaying()) co_yield kNextFrame;
  co_yield CoroutineScheduler::WaitForSeconds(kAfterFlip);
  const auto lift =
      Tweens::Scale(cup->GetTransform(), config->cupLiftScale, config->cupLiftDuration)->SetEase(config->cupLiftEase);
  while (lift->IsPlaying()) co_yield kNextFrame;

  cup->ShowResult(cup->Entry() && cup->Entry()->HasContent());
  while (!cup->ResultShown()) co_yield kNextFrame;

  List<Ref<Sequence>> flips;
  for (const auto& other : List(cups)) {
    // The picked cup already shows its front, and a second flip would turn it back over.
    if (other == cup) continue;
    flips.Add(other->BuildFlip());
    flips.Last()->Play();
    co_yield CoroutineScheduler::WaitForSeconds(config->revealStagger);
  }
  while (flips.Any([](Ref<Sequence> flip) { return flip->IsPlaying(); })) co_yield kNextFrame;
  co_yield CoroutineScheduler::WaitForSeconds(kAfterReveal);
  onRevealDone();
}

// Reports every input as handled, even keys it has no use for and releases, so none is passed on
// from here.
bool CupBoard::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return true;
  switch (id) {
    case InputActionId::Left: selection->Navigate(NavDirection::Left); break;
    case InputActionId::Right: selection->Navigate(NavDirection::Right); break;
    case InputActionId::Submit: selection->Submit(true); break;
    default: break;
  }
  return true;
}

void CupOfferPanel::Init() {
  // The main handler is set first and the click sound is then added to it.
  startButton->SetClickHandler({this, &CupOfferPanel::StartShuffle});
  startButton->AddClickHandler({this, &CupOfferPanel::PlayClickSound});
  continueButton->SetClickHandler({this, &CupOfferPanel::Continue});
  continueButton->AddClickHandler({this, &CupOfferPanel::PlayClickSound});
  board->Init();
  continueButton->SetActiveIfChanged(false);
  replayButton->SetClickHandler({this, &CupOfferPanel::Replay});
  // Both prompts name the same action; HandleInput decides which button it reaches.
  startPrompt->SetAction(InputActionId::Confirm);
  continuePrompt->SetAction(InputActionId::Confirm);
}

// Wires both ends of a pick: the outside handler gets the chosen entry, and the panel itself shows
// the continue button after the reveal.
void CupOfferPanel::SetPickHandler(GearOfferHandler handler) {
  board->onRevealDone = {this, &CupOfferPanel::ShowContinueButton};
  board->onPicked = handler;
}

void CupOfferPanel::HideButtons() {
  startButton->SetActiveIfChanged(false);
  continueButton->SetActiveIfChanged(false);
  replayButton->SetActiveIfChanged(false);
}

void CupOfferPanel::ShowStartButton() { startButton->SetActiveIfChanged(true); }
void CupOfferPanel::ShowContinueButton() { continueButton->SetActiveIfChanged(true); }

// Only prepares the panel: cups face down, unpickable and on their slots, no buttons, and the
// board hidden until StartIntro.
void CupOfferPanel::Open() {
  board->SetActiveIfChanged(false);
  for (const auto& cup : board->cups) cup->ShowBack();
  board->SetPickable(false);
  board->ResetLayout();
  HideButtons();
  animator->SetBool(OfferCup::kIntroFlag, true);
}

void CupOfferPanel::StartIntro() {
  board->SetActiveIfChanged(true);
  board->PlayIntro({this, &CupOfferPanel::ShowStartButton});
  // The start button is safe from this, because the intro's completion runs only after several
  // waits.
  HideButtons();
}

void CupOfferPanel::StartShuffle() {
  // Hidden at once, so that neither a click nor the gamepad can start a second shuffle over the
  // first.
  startButton->SetActiveIfChanged(false);
  // The + 1 lets kMostSwaps itself be drawn as well.
  const int swaps = Random::Range(kFewestSwaps, kMostSwaps + 1);
  board->SetPickable(false);
  board->StartShuffle(swaps);
}

// Puts the cups away and lets the waiting commands go on.
void CupOfferPanel::Continue() {
  board->SetActiveIfChanged(false);
  CommandQueue::ContinueAfterDialogue();
}

void CupOfferPanel::Replay() {
  // Switched off first so that StartIntro really turns the board on again instead of finding it
  // already active.
  board->SetActiveIfChanged(false);
  StartIntro();
}

void CupOfferPanel::Close() {
  board->SetActiveIfChanged(false);
  // Also stops a wobble that is still running if the panel closes before the shuffle.
  board->ResetLayout();
  // The flag drops with the panel, so that the next offer's opening raises it anew and its intro plays again.
  animator->SetBool(OfferCup::kIntroFlag, false);
}

void CupOfferPanel::PlayClickSound() { PlayEffect(sounds::kClick); }

bool CupOfferPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (pressed && id == InputActionId::Confirm) {
    // The start button has precedence, and the continue button gets the action only when start
    // can't be clicked. The board receives the input afterwards in either case and ignores
    // Confirm.
    if (startButton->CanClick()) {
      startButton->Click();
    } else if (continueButton->CanClick()) {
      continueButton->Click();
    }
  }
  return board->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
