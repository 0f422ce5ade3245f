#include "runlogic/ui/framework/tutorial_panels.h"

#include <utility>

#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"

namespace pebblor {

void TutorialMessagePanel::Start() {
  confirmButton->SetHoldDuration(kConfirmHoldSeconds);
  confirmButton->SetCompletedCallback({this, &TutorialMessagePanel::Close});
  // The message is shown while the restriction is on, and must still be dismissable.
  confirmButton->SetObeyInputLocks(false);
}

void TutorialMessagePanel::Update() {
  RestoreRefusalWords();
  if (!std::exchange(gateOpenedForPress, false)) return;
  if (listening) GameManager::Instance()->tutorialRestricted = true;
}

void TutorialMessagePanel::SetListening(bool listen) {
  if (listen && !listening) {
    cameUpAt = Time::UnscaledNow();
    subjectPressedAt = -1;
    // The lesson shuts the gate after it has put the message up.
    gateWasOpen = GameManager::HasInstance() && !GameManager::Instance()->tutorialRestricted;
  }
  listening = listen;
  if (!InputManager::HasInstance()) return;
  if (listen) {
    InputManager::Instance()->AddListener(this);
  } else {
    InputManager::Instance()->RemoveListener(this);
  }
}

void TutorialMessagePanel::Close() {
  listening = false;
  pressPassed = false;
  amidPlay = false;
  subject = nullptr;
  subjectFreeToUse = false;
  subjectPressedAt = -1;
  // The next time that it comes up, the message says its own words.
  if (refusalWordsUntil >= 0) refusalWordsUntil = 0;
  RestoreRefusalWords();
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
  SetShown(false);
}

bool TutorialMessagePanel::OnInput(InputActionId id, Vec2 value, bool pressed, float) {
  if (id == InputActionId::Back || id == InputActionId::Pause) return false;
  // Space and Enter put the message away at once, as a click on it does. A pad's confirm button sends the same event
  // beside its submit, and keeps to the hold, so that a player who presses on does not skip the lesson unread.
  if (id == InputActionId::Continue) {
    if (pressed && !InputManager::Instance()->GamepadMode()) Close();
    return true;
  }
  const bool pointerPress = pressed && (id == InputActionId::Click || id == InputActionId::RightClick);
  const bool beside = pointerPress && !IsUnder(value);
  if (pointerPress) pressPassed = false;
  if (id == InputActionId::Click && !pressed && pressPassed && passedPressLetGoAt < 0) {
    passedPressLetGoAt = Time::FrameCount();
  }
  // A click on what the message speaks of, such as the flask that it asks to be clicked, is what it waits for, even
  // as it comes up. The gate keeps the click, and hands it on once it lets it by; the message goes as the click is let
  // go.
  const bool onSubject = beside && id == InputActionId::Click && IsOnSubject(value);
  // The player could not have seen the message yet, so neither it nor the gate that came with it takes a click beside
  // it. A click that the gate held back before the message came is the message's to answer, for it says what is
  // awaited.
  // A throw onto a cell goes on under a message that came amid play: the die in hand would otherwise stay there
  // with its throws refused.
  if (beside && !onSubject && gateWasOpen && (IsComingUp() || (amidPlay && ThrowsAt(value)))) {
    PassPointerPress();
    return false;
  }
  // Amid play, once the message has been seen, a die picked up from the lineup is the player's next move: it puts
  // the message away as well.
  if (onSubject || (beside && id == InputActionId::Click && PicksUpAt(value))) {
    subjectPressedAt = Time::FrameCount();
    return true;
  }
  if (id == InputActionId::Click && !pressed && subjectPressedAt >= 0) {
    if (const bool named = IsOnSubject(value); named || PicksUpAt(value)) {
      AnswerSubjectClick(named);
    } else {
      subjectPressedAt = -1;
    }
    return true;
  }
  if (beside) ShowRefusedPress();
  if (id != InputActionId::Submit) return true;
  if (pressed) {
    confirmButton->Press();
  } else {
    confirmButton->Release();
  }
  return true;
}

bool TutorialMessagePanel::IsUnder(Vec2 screenPoint) const {
  const auto hit = Canvas::HitTestAll(screenPoint);
  return hit && hit->element->IsChildOf(GetTransform());
}

bool TutorialMessagePanel::IsOnSubject(Vec2 screenPoint) const {
  if (!subject) return false;
  const Ref<GameObject> picked = EventSystem::Pick(screenPoint);
  return picked && picked->GetTransform()->IsChildOf(subject);
}

bool TutorialMessagePanel::PicksUpAt(Vec2 screenPoint) const {
  // Under a gate that was shut before the message came the player was not free to pick a die up either.
  if (!amidPlay || !gateWasOpen) return false;
  const Ref<GameObject> picked = EventSystem::Pick(screenPoint);
  const Ref<DieActor> die = picked ? picked->GetComponentInParent<DieActor>() : nullptr;
  return die && !die->cell;
}

void TutorialMessagePanel::AnswerSubjectClick(bool named) {
  const int pressFrame = std::exchange(subjectPressedAt, -1);
  const bool awaitsMarker = named && !subjectFreeToUse;
  Close();
  // The lesson that named the subject goes on to mark it, unless it leaves it free to use; a die picked up amid play
  // is the player's own move.
  if (GameManager::HasInstance()) GameManager::Instance()->CarryOutHeldBackClick(pressFrame, awaitsMarker);
}

bool TutorialMessagePanel::ThrowsAt(Vec2 screenPoint) {
  // The tutorial fight's screen holds its die in hand itself.
  const auto board = FindObjectOfType<BoardPointerController>();
  if (board && board->ThrowsAt(screenPoint)) return true;
  const auto placement = FindObjectOfType<DiePlacementScreen>();
  return placement && placement->ThrowsAt(screenPoint);
}

bool TutorialMessagePanel::IsComingUp() const { return Time::UnscaledNow() - cameUpAt < kComingUpSeconds; }

void TutorialMessagePanel::PassPointerPress() {
  // A gate that stands open holds nothing back, and is not to be shut after the press either.
  if (!GameManager::HasInstance() || !GameManager::Instance()->tutorialRestricted) return;
  // The pointer's presses reach the board and the buttons after the input listeners, in the same frame.
  GameManager::Instance()->tutorialRestricted = false;
  gateOpenedForPress = true;
  pressPassed = true;
  passedPressLetGoAt = -1;
}

bool TutorialMessagePanel::RefusePassedPress() {
  // The button answers in the frame that the press is let go, or the next; after that the press has been answered.
  const bool answeredAlready = passedPressLetGoAt >= 0 && Time::FrameCount() > passedPressLetGoAt + 1;
  if (!listening || !std::exchange(pressPassed, false) || answeredAlready) return false;
  ShowRefusedPress();
  return true;
}

void TutorialMessagePanel::ShowRefusedPress() {
  ++refusedPresses;
  if (refusedFeedback) refusedFeedback->Play();
  if (GameManager::HasInstance()) GameManager::Instance()->SoundTutorialRefusal();
  if (!refusalWords) return;
  if (refusalWordsUntil < 0) ownRefusalLineKey = refusalWords->key;
  refusalWords->SetKey(kRefusalWordsKey);
  refusalWordsUntil = Time::UnscaledNow() + kRefusalWordsSeconds;
}

void TutorialMessagePanel::RestoreRefusalWords() {
  if (refusalWordsUntil < 0 || Time::UnscaledNow() < refusalWordsUntil) return;
  refusalWordsUntil = -1;
  if (refusalWords) refusalWords->SetKey(ownRefusalLineKey);
}

void TutorialMessagePanel::OnPointerClick(PointerEvent& event) {
  if (event.dragging) return;
  Close();
}

// A line that only names the button under it would say its words twice, so such a line is hidden.
void TutorialMessagePanel::SetLine(LocalizedLabel& line, std::string_view key) {
  line.SetKey(key);
  const bool repeatsTheButton = confirmButton && confirmButton->label && confirmButton->label->key == key;
  line.GetGameObject()->SetActive(!repeatsTheButton);
}

void OneLineMessagePanel::SetKey(std::string_view key) { SetLine(*line1, key); }

void TwoLineMessagePanel::SetKeys(std::string_view key1, std::string_view key2) {
  SetLine(*line1, key1);
  SetLine(*line2, key2);
}

void ThreeLineMessagePanel::SetKeys(std::string_view key1, std::string_view key2, std::string_view key3) {
  SetLine(*line1, key1);
  SetLine(*line2, key2);
  SetLine(*line3, key3);
}

void PromptedTextBox::OnEnable() {
  if (!InputManager::HasInstance()) return;
  Follow();
  if (!std::exchange(initialised, true)) OnControlSchemeChanged(InputManager::Instance()->CurrentScheme());
}

void PromptedTextBox::OnDisable() { StopFollowing(); }

void PromptedTextBox::OnDestroy() { StopFollowing(); }

void PromptedTextBox::Follow() {
  Log::Debug("Tutorial text follows the control scheme: {}", Name());
  InputManager::Instance()->controlSchemeChanged.Add({this, &PromptedTextBox::OnControlSchemeChanged});
}

void PromptedTextBox::StopFollowing() {
  if (!InputManager::HasInstance()) return;
  Log::Debug("Tutorial text stops following the control scheme: {}", Name());
  InputManager::Instance()->controlSchemeChanged.Remove({this, &PromptedTextBox::OnControlSchemeChanged});
}

void PromptedTextBox::SetLines(List<std::string> keys) {
  lineKeys = std::move(keys);
  Localize(keyboardMode);
  if (prompt) prompt->SetAction(InputActionId::Submit);
}

void PromptedTextBox::Localize(bool keyboard) {
  for (int i = 0; i < lineKeys.Count() && i < labels.Count(); ++i) {
    std::string key = lineKeys[i];
    if (!keyboard) key += GamepadKeySuffix;
    labels[i]->SetKey(UiTextTable::Get(key) ? std::string_view(key) : std::string_view(lineKeys[i]));
  }
}

void PromptedTextBox::HideFrame() { frame->SetActive(false); }

void PromptedTextBox::OnControlSchemeChanged(ControlScheme scheme) {
  const bool gamepad = scheme == ControlScheme::Gamepad;
  prompt->SetShown(gamepad);
  keyboardObject->SetActive(!gamepad);
  keyboardMode = !gamepad;
  Localize(keyboardMode);
}

void PromptedMessagePanel::SetBoxLines(const List<List<std::string>>& lines) {
  for (int i = 0; i < lines.Count() && i < textBoxes.Count(); ++i) textBoxes[i]->SetLines(lines[i]);
}

void PromptedMessagePanel::HideBoxFrames(const List<bool>& frames) {
  for (int i = 0; i < frames.Count() && i < textBoxes.Count(); ++i) textBoxes[i]->HideFrame();
}

}  // namespace pebblor
