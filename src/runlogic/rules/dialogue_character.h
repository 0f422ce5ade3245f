#pragma once

#include "engine/scene/component.h"

namespace pebblor {

class Animator;
class CharacterDeal;
class CharacterOffer;

/// Asks the dialogue screen to show the deals of an offer.
class CharacterRequest : public Object {
 public:
  Ref<CharacterOffer> offer;
  /// Sends the character away; with true, the run goes on.
  Callback<void(bool advance)> onFinished;
};

/// A dealer who visits between encounters: it greets the player, offers its deals, applies the chosen one and leaves.
/// The kinds add their entrances and exits.
class DialogueCharacter : public Component {
 public:
  /// The dialogue screen, once the character is in place. Stores the offer and speaks.
  virtual void Setup(Ref<CharacterOffer> offer);
  /// The screen, with the player's choice. Speaks the deal's line, if it has one, and then applies it.
  virtual void ShowDeal(Ref<CharacterDeal> deal);
  /// Runs the deal's effects and finishes.
  virtual void ApplyDeal(Ref<CharacterDeal> deal);
  /// Says the offer's line, and then continues.
  virtual void Speak();
  /// Has the screen show the deals, or finishes when there is nothing to choose.
  virtual void Continue();
  virtual void FinishAndAdvance() { Finish(true); }
  /// The first step of `Finish`. Nothing by default.
  virtual void OnFinishing() {}
  /// Destroys the character; with `advance`, the run goes on.
  virtual void Finish(bool advance);
  /// The screen, when it is opened without an offer, to send the character away. Nothing by default.
  virtual void SpareHook() {}

  /// The animator of the character's model.
  Ref<Animator> context;
  Ref<CharacterOffer> data;
};

}  // namespace pebblor
