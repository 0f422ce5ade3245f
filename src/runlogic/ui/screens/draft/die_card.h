#pragma once

#include <array>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Component;
class GameObject;
class GamepadPrompt;
class Graphic;
class Image;
class Sequence;
class TextLabel;
class UiButton;

class Die;
class DieCard;

/// The flag tells whether the card was the chosen one already or, for a blank card, whether it has the focus.
using DieCardHandler = Callback<void(Ref<DieCard>, Ref<Die>, bool)>;
using DieCardButtonHandler = Callback<void(Ref<DieCard>)>;

/// A card of the draft. It lies blank, with a button that asks for a class, until it is flipped to show a die.
class DieCard : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  static constexpr int kTintGroupCount = 4;

  void Start() override { ResetPrompt(); }
  /// Binds the class button.
  void Init();
  void ResetPrompt();
  void SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);

  void Bind(Ref<Die> shown, DieCardHandler chosenHandler);
  /// Turns the card edge-on, fills it, and turns it back.
  void PlayFlipIn(float delay);
  void FillContent();
  void Clear();
  void SetBlank(bool isBlank);
  /// The class that a blank card offers.
  void SetClass(DieClass offered);

  void Choose();
  void SetChosen(bool isChosen);
  /// Marks a blank card for its class.
  void SetHighlighted(bool on);
  bool IsHighlighted() const { return highlighted; }
  void SetBadgeVisible(bool visible);
  void SetFrontShown(bool shown);
  void SetExtraShown(bool shown);
  void SetButtonShown(bool shown);
  void SetButtonLocked(bool locked);
  void SetPickHintToggled(bool shown) { pickHint->SetShown(shown); }

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool focused) override;
  void Submit(bool pressed) override;

  Ref<TextLabel> nameText;
  Ref<TextLabel> descriptionText;
  Ref<Image> portrait;
  Ref<Image> classIcon;
  Ref<GameObject> badge;
  Ref<GameObject> blankFace;
  /// Shown while another card is the chosen one.
  Ref<UiPanel> pickHint;
  Ref<GameObject> content;
  /// Shown on a Geode when the party has one.
  Ref<GameObject> specialKindMarker;
  Ref<GameObject> gearMarker;
  /// Invites the player to pick a card.
  Ref<GameObject> extraObject;
  Ref<KeywordList> keywordsA;
  Ref<KeywordList> keywordsB;
  Ref<KeywordList> classKeywords;
  Ref<UiButton> button;
  Ref<GamepadPrompt> prompt;
  Ref<Image> classChoiceIcon;
  Ref<Component> plainFrame;
  Ref<Image> classChoiceIconB;
  /// Each has a normal and a highlight colour in the palette.
  std::array<List<Ref<Graphic>>, kTintGroupCount> tintGroups;
  Ref<GameObject> cardFront;

  DieCardHandler onFocusBlank;
  DieCardButtonHandler onButton;
  Ref<Die> die;

 private:
  void StopFlip();

  DieCardHandler onChosen;
  Ref<Sequence> flip;
  bool chosen = false;
  bool blank = false;
  bool highlighted = false;
};

}  // namespace pebblor
