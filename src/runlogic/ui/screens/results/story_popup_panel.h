#pragma once

#include <string_view>

#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Die;
class EncounterTwist;
class Image;
class TextLabel;
class Typewriter;

struct StoryPopupRequest {
  /// Selects the card and its text.
  AssetKind kind = AssetKind::None;
  Callback<void()> continuation;
  bool showCard = false;
  /// The twist that later runs to this destination will meet, if there is a new one.
  Ref<EncounterTwist> eventRow;
};

/// The picture that ends a won run: the party's portraits pop in, and then a few words are typed.
class PartyIntroCard : public UiPanel {
 public:
  /// Followed by the name of the kind.
  static constexpr std::string_view kTextKeyPrefix = "Victory";

  void Setup(Callback<void()> onReady, AssetKind kind);
  /// The card's entrance animation calls it.
  void StartReveal();
  void StartTypewriter();

  /// One for each place in the party.
  List<Ref<Image>> portraits;
  Ref<Typewriter> typewriter;
  Ref<Animator> animator;

 private:
  /// The die at that place, if it gets a portrait.
  static Ref<Die> PortrayedDie(int index);
  FloatCoroutine Reveal();
};

/// Announces a twist.
class TextCardPanel : public UiPanel {
 public:
  void Show(Ref<EncounterTwist> row, Callback<void()> onShown);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<TextLabel> text;
};

/// Plays before the result of a won run: the destination's card, then any new twist, each ended by a press. Whoever it
/// continues with must take it off the input listeners.
class StoryPopupPanel : public UiPanel, public IInputListener {
 public:
  /// Without a card to show it continues at once.
  void Show(const StoryPopupRequest& newRequest);
  void Hide();
  void Advance();

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TextCardPanel> textCard;

 private:
  Ref<PartyIntroCard> CreateCard();
  void OnCardReady() { cardReady = true; }
  void ShowTextCard();
  void OnTextCardDone() { textCardDone = true; }
  void Finish();

  Ref<PartyIntroCard> card;
  StoryPopupRequest request;
  bool cardReady = false;
  bool textCardStarted = false;
  bool textCardDone = false;
};

}  // namespace pebblor
