#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class FeedbackPlayer;
class GamepadPrompt;
class HoldButton;
class LocalizedLabel;

/// One message of a tutorial. While it listens it takes every input first and lets only back and pause pass; the
/// player dismisses it by holding submit or its button for a second, by clicking it, or by Space or Enter. A click
/// beside it that lands while it is still coming up was aimed before it could be seen: it goes where it would have
/// gone without the message, which stays up. A message that comes amid the player's own play asks nothing of the die
/// in hand, and a click that throws that die onto a cell goes by it at any time. A click on what the message speaks
/// of puts it away and is carried out; any other click beside it is answered with words on the message.
class TutorialMessagePanel : public UiPanel, public IInputListener, public IPointerClickHandler {
 public:
  static constexpr float kConfirmHoldSeconds = 1.0f;
  /// How long after it comes up a message leaves the pointer's presses alone: its growing in, and the moment that a
  /// player takes to see that something new is there.
  static constexpr float kComingUpSeconds = 0.35f;
  /// How long the words that answer a refused press stand on the message: long enough to be read where frames come
  /// slowly, as a swell of a few tenths of a second is not.
  static constexpr float kRefusalWordsSeconds = 2.5f;
  static constexpr std::string_view kRefusalWordsKey = "TutorialPutMessageAwayFirst";

  void Start() override;
  /// Shuts again the gate that a click made while the message came up went through.
  void Update() override;

  void SetListening(bool listen);
  bool IsListening() const { return listening; }
  /// Whether a click that throws the die in hand onto a cell goes by the message now: it came amid the player's own
  /// play, with the gate open.
  bool LetsThrowsBy() const { return listening && amidPlay && gateWasOpen; }
  /// Stops listening and hides the panel.
  void Close();

  /// Answers a press that went by as the message came up, and that the gate, shut again by its release, turned away:
  /// it gets the sign of a press beside the message. False when no such press is owed an answer.
  bool RefusePassedPress();

  /// Shows that a press was held back for the message: the message swells, and says for a moment what comes first.
  void ShowRefusedPress();

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OnPointerClick(PointerEvent& event) override;

  Ref<HoldButton> confirmButton;
  /// Plays when a press elsewhere is held back for the message: a lesson that comes up a moment after a throw would
  /// otherwise take the next clicks meant for the board without a sign.
  Ref<FeedbackPlayer> refusedFeedback;
  int refusedPresses = 0;
  /// Set before the message listens, where it comes amid the player's own throws rather than within a lesson that has
  /// the die in hand for what comes next. Forgotten as the message closes.
  bool amidPlay = false;
  /// What the message speaks of while no arrow marks it yet, such as the flask beside the board that the lesson's
  /// arrow goes on to, or Travel on the goal's card: the message stands clear of it, and a click on it puts the
  /// message away and is carried out under that arrow. Forgotten as the message closes.
  Ref<Transform> subject;
  /// Set where no arrow follows the message to mark its subject, as when the card whose goal is met is to be claimed:
  /// the click on the subject then goes through the gate once the message has gone. Forgotten as the message closes.
  bool subjectFreeToUse = false;
  /// The line whose words give way, for a moment, to what a press beside the message must do first; none leaves the
  /// swell alone.
  Ref<LocalizedLabel> refusalWords;

 protected:
  /// Gives a line its text. A line in the very words of the button under it is left out, since the button says them.
  void SetLine(LocalizedLabel& line, std::string_view key);

 private:
  bool IsUnder(Vec2 screenPoint) const;
  /// Whether the press lands on what the message speaks of.
  bool IsOnSubject(Vec2 screenPoint) const;
  /// Whether the press picks up a die of the lineup, amid play and with the gate open before the message came.
  bool PicksUpAt(Vec2 screenPoint) const;
  /// Puts the message away for the click on its subject, or on a die picked up amid play, and has the click carried
  /// out.
  void AnswerSubjectClick(bool named);
  /// Gives the refusal's words back their own line once they have stood long enough.
  void RestoreRefusalWords();
  bool IsComingUp() const;
  /// Whether the press throws the die in hand onto the cell under it, once the gate lets it by.
  static bool ThrowsAt(Vec2 screenPoint);
  /// Lets a click made as the message came up by the gate that the lesson shut with it, for this frame.
  void PassPointerPress();
  /// A button answers a click as it is let go, when the gate is shut again: the press let by is owed a sign then.
  bool pressPassed = false;
  /// The frame that the press let by was let go in; none yet while it is held.
  int passedPressLetGoAt = -1;
  /// The frame of a press on the subject that is still held: the message goes as it is let go, since a button there
  /// answers only then, and would answer it by itself if the gate were open by that time.
  int subjectPressedAt = -1;
  /// The words of the refusal line before a refusal took it, and when they are due back; none while they stand.
  std::string ownRefusalLineKey;
  float refusalWordsUntil = -1;

  bool listening = false;
  float cameUpAt = 0;
  /// Whether the tutorial's gate stood open before the message came, and is now opened for one click.
  bool gateWasOpen = false;
  bool gateOpenedForPress = false;
};

/// A message of one line.
class OneLineMessagePanel final : public TutorialMessagePanel {
 public:
  void SetKey(std::string_view key);

  Ref<LocalizedLabel> line1;
};

/// A message of two lines.
class TwoLineMessagePanel final : public TutorialMessagePanel {
 public:
  void SetKeys(std::string_view key1, std::string_view key2);

  Ref<LocalizedLabel> line1;
  Ref<LocalizedLabel> line2;
};

/// A message of three lines.
class ThreeLineMessagePanel final : public TutorialMessagePanel {
 public:
  void SetKeys(std::string_view key1, std::string_view key2, std::string_view key3);

  Ref<LocalizedLabel> line1;
  Ref<LocalizedLabel> line2;
  Ref<LocalizedLabel> line3;
};

/// A block of text lines that follows the control scheme: with a gamepad it shows the submit prompt and the lines'
/// gamepad wording, where the text table has one.
class PromptedTextBox final : public UiPanel {
 public:
  /// Appended to a line's key for its gamepad wording.
  static constexpr std::string_view GamepadKeySuffix = "_pad";

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetLines(List<std::string> keys);
  void Localize(bool keyboard);
  void HideFrame();
  void OnControlSchemeChanged(ControlScheme scheme);

  Ref<GameObject> frame;
  Ref<GameObject> keyboardObject;
  Ref<GamepadPrompt> prompt;
  List<Ref<LocalizedLabel>> labels;

 private:
  void Follow();
  void StopFollowing();

  bool initialised = false;
  List<std::string> lineKeys;
  bool keyboardMode = true;
};

/// A message made of prompted text boxes.
class PromptedMessagePanel final : public TutorialMessagePanel {
 public:
  /// One list of keys per text box, in order; extra lists are ignored and boxes without one keep their lines.
  void SetBoxLines(const List<List<std::string>>& lines);
  void HideBoxFrames(const List<bool>& frames);

  List<Ref<PromptedTextBox>> textBoxes;
};

}  // namespace pebblor
