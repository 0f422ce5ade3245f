#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class CodexEntry;
class GamepadPrompt;
class Image;
class RectTransform;
class TextLabel;
class Typewriter;
class UiButton;

class ItemCardRequest : public ScreenRequest {
 public:
  Ref<CodexEntry> card;
  /// Which caption the button has. `altLabel` goes first.
  bool primaryLabel = false;
  bool altLabel = false;
};

/// A page of the codex, typed out on a card, with a button that lets the run go on.
class ItemCardPanel : public UiPanel {
 public:
  static constexpr std::string_view kPrimaryKey = "CardSetOut";
  static constexpr std::string_view kSecondaryKey = "CardContinue";
  static constexpr std::string_view kAltKey = "CardFaceIt";

  void Init();
  void Show(Ref<ItemCardRequest> request);
  void ClearText();
  /// Counts once for each card.
  void Continue();
  void Submit(bool pressed);

  Ref<Image> icon;
  Ref<TextLabel> subtitle;
  Ref<TextLabel> title;
  Ref<Typewriter> typewriter;
  Ref<RectTransform> cardRoot;
  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> continuePrompt;
  Ref<Animator> showAnimator;
  Callback<void()> onContinue;
};

/// Shows one card. There is no way back from it, only on.
class ItemCardScreen : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Deactivate() override;
  void OnArrow(NavDirection) override {}
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<ItemCardPanel> panel;
};

}  // namespace pebblor
