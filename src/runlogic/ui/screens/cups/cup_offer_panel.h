#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class AnimatorCallbackRelay;
class Component;
class GameObject;
class GamepadPrompt;
class GearDefinition;
class Image;
class OfferCup;
class PanelConfig;
class RectTransform;
class RelicDefinition;
class RelicIcon;
class SelectionGroup;
class Sequence;
class Transform;
class UiButton;

/// What one cup hides: a gear, a relic, or nothing.
class GearOfferEntry : public Object {
 public:
  bool HasContent() const { return gear || relic; }

  Ref<GearDefinition> gear;
  Ref<RelicDefinition> relic;
};

using GearOfferHandler = Callback<void(Ref<GearOfferEntry>)>;

/// One cup of the shell game. It turns over by squeezing its flipper flat and back, and wobbles while it shows the
/// prize.
class OfferCup : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  /// Of the prize animator: played when the prize is won, and set on the panel's animator when it opens.
  static constexpr std::string_view kIntroFlag = "Intro";
  static constexpr std::string_view kResultTrigger = "Result";

  Ref<GearOfferEntry> Entry() const { return entry; }
  bool ResultShown() const { return resultShown; }
  bool ShowingFront() const { return showingFront; }
  bool Pickable() const { return pickable; }
  /// The tuning this cup took on first use; a reload of the registry reaches it only once that one is gone.
  Ref<PanelConfig> Config();

  void OnEnable() override;
  void SetHandlers(Callback<void(Ref<OfferCup>)> picked, Callback<void(Ref<OfferCup>)> selected);
  void SetPickable(bool canPick);
  void SetEntry(Ref<GearOfferEntry> shown);
  void ShowBack();
  void ShowFront();
  void ToggleFace();
  /// Paused; the caller plays it.
  Ref<Sequence> BuildFlip();
  void StartWobble();
  void StopWobble();
  bool IsWobbling() const { return static_cast<bool>(wobble); }
  void ShowResult(bool won);
  void OnResultAnimationDone();
  void OnPrizeAnimationDone();
  void Pick();
  void ResetVisual();
  void PlayPickSound();
  /// Arms both relays again, which forget their callback once it has run.
  void ArmRelays();

  void SetSelected(bool selected) override;
  void Submit(bool) override { Pick(); }
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> backFace;
  Ref<GameObject> emptyFace;
  Ref<GameObject> prizeFace;
  Ref<Component> prizeFrame;
  Ref<GameObject> marker;
  Ref<Transform> body;
  Ref<Transform> flipper;
  Ref<AnimatorCallbackRelay> resultRelay;
  Ref<GameObject> winObject;
  Ref<GameObject> loseObject;
  Ref<Component> prizeDetail;
  Ref<AnimatorCallbackRelay> prizeRelay;
  Ref<Image> gearIcon;
  Ref<Image> gearIconShadow;
  Ref<Component> hoverBehaviour;
  Ref<RelicIcon> relicIcon;

 private:
  void SetPrizeShown(bool shown);

  Ref<GearOfferEntry> entry;
  Callback<void(Ref<OfferCup>)> onPicked;
  Callback<void(Ref<OfferCup>)> onSelected;
  bool hasContent = false;
  bool pickable = false;
  bool showingFront = false;
  Ref<Sequence> wobble;
  bool resultShown = false;
  Ref<PanelConfig> config;
};

/// The row of cups and its timed routines: the cups appear and show what they hide, then are swapped about face down.
class CupBoard : public UiPanel {
 public:
  /// The tuning the board took on first use, kept as the cups keep theirs.
  Ref<PanelConfig> Config();

  void Init();
  void SetEntries(const List<Ref<GearOfferEntry>>& entries);
  void SetPickable(bool canPick);
  void EnablePicking();
  /// Every cup back to its home slot, at rest.
  void ResetLayout();
  void ShowAllFronts();
  void ShowAllBacks();
  void OnCupPicked(Ref<OfferCup> cup);
  void OnCupSelected(Ref<OfferCup> cup);
  /// Paused; swaps two cups in the list when it gets to the end.
  Ref<Sequence> SwapRandomPair();

  void PlayIntro(Callback<void()> completion);
  void StartShuffle(int swaps);
  FloatCoroutine IntroRoutine(Callback<void()> completion);
  FloatCoroutine ShuffleRoutine(int swaps);
  FloatCoroutine RevealRoutine(Ref<OfferCup> cup);

  /// While the board listens, no input gets past it.
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<OfferCup>> cups;
  List<Ref<RectTransform>> slots;
  Ref<SelectionGroup> selection;
  Callback<void()> onRevealDone;
  GearOfferHandler onPicked;

 private:
  Ref<OfferCup> PrizeCup() const;
  void SwapInList(Ref<OfferCup> first, Ref<OfferCup> second);

  Ref<PanelConfig> config;
};

/// The shell game's panel: the row of cups with its start, continue and replay buttons.
class CupOfferPanel : public UiPanel {
 public:
  static constexpr int kFewestSwaps = 10;
  static constexpr int kMostSwaps = 20;

  void Init();
  void SetPickHandler(GearOfferHandler handler);
  void SetEntries(const List<Ref<GearOfferEntry>>& entries) { board->SetEntries(entries); }
  void Open();
  /// The end of the panel's opening animation calls this.
  void StartIntro();
  void StartShuffle();
  void Continue();
  void Replay();
  void Close();
  void PlayClickSound();

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<CupBoard> board;
  Ref<UiButton> startButton;
  Ref<GamepadPrompt> startPrompt;
  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> continuePrompt;
  Ref<UiButton> replayButton;
  Ref<Animator> animator;

 private:
  void HideButtons();
  void ShowStartButton();
  void ShowContinueButton();
};

}  // namespace pebblor
