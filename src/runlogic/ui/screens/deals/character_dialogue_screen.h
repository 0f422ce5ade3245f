#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/hud_screen.h"

#include "runlogic/rules/dialogue_character.h"

namespace pebblor {

class CharacterDeal;
class CharacterOffer;
class CharacterRequest;
class DealPanel;
class Transform;

/// The dealer to meet. Without an offer, the one who is there takes leave.
class CharacterDialogueRequest final : public ScreenRequest {
 public:
  explicit CharacterDialogueRequest(Ref<CharacterOffer> speaker) : speaker(speaker) {}

  Ref<CharacterOffer> speaker;
};

/// Stages a dealer's visit: it brings the figure on, and shows the deals when the dealer offers them. The hub, not
/// this screen, advances the run afterwards.
class CharacterDialogueScreen final : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  void OnShown() override;
  void Hide() override;
  /// The figure stays known: the navigator closes this screen before it sends the request without an offer that
  /// tells the figure to take its leave, which would otherwise find nobody.
  void Deactivate() override { request = nullptr; }
  void OnArrow(NavDirection) override {}
  bool DelaysCursor() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void Replay();

  Ref<Transform> anchor;
  Ref<DealPanel> choicePanel;

 protected:
  void OnDestroy() override;

 private:
  void Follow(bool follow);
  void ShowCharacter();
  void OnChoicesOffered(Ref<CharacterRequest> choices);
  void OnStepRequested(Ref<CharacterDeal> deal);

  Ref<CharacterDialogueRequest> request;
  Ref<DialogueCharacter> character;
  /// Only the first deal that is picked counts.
  bool stepped = false;
};

}  // namespace pebblor
