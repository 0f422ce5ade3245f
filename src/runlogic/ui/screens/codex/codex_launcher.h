#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/screens/codex/codex_category.h"

namespace pebblor {

class Animator;
class CodexPanel;
class EncounterRecord;
class GameObject;
class GamepadPrompt;
class PathStopButton;
class PathTrack;
class PlaceDefinition;
class Transform;
class TwistIconBar;
class UiButton;
enum class AssetKind;

using CodexOpenChangedHandler = Callback<void(bool open)>;

/// The HUD's button of the book, with the level's twists beside it. It lights up while the book has news.
class TextListAdapter : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kMarkerParameter = "News";

  void Bind(Callback<void()> press, Callback<void()> entry);
  void Init();
  void OnPointerClick(PointerEvent& event) override;
  void Press();
  void SetMarker(bool on);
  void SetVisible(bool visible);
  void MarkActiveTwists();
  void RefreshTwists();
  void SetPromptIconEnabled(bool enable);

  Ref<Animator> animator;
  Ref<GameObject> firstVisual;
  Ref<GameObject> secondVisual;
  Ref<TwistIconBar> twistList;
  Ref<GamepadPrompt> prompt;

 private:
  Callback<void()> pressAction;
};

/// Owns the destination's book and its path track, and opens either over the HUD. While the track is open a stop
/// must be chosen before anything else.
class CodexLauncher : public CachedBehaviour, public IInputListener {
 public:
  /// The words beside the buttons that open the book.
  static constexpr std::string_view kCaptionKey = "HudBook";

  /// The run variable that tells which of the place's options the book has news of.
  static constexpr std::string_view kNoticeVariable = codex_keys::kChoiceVariable;

  void Init();
  void Open() { OpenWith(false); }
  /// Opens on the twists, unless a section has news.
  void OpenAtDefault() { OpenWith(true); }
  void OpenTrackView();
  /// Nothing while the track waits for a stop.
  void Close();
  void ForceClose();
  void OnStopChosen(Ref<PathStopButton> stop);
  void SelectCategory(CodexCategory category);
  void SetPendingCategory(CodexCategory category);
  void ShowPageFor(Ref<PlaceDefinition> place, AssetKind kind);
  void RefreshPage();
  void PressButton();
  void SetPromptIconEnabled(bool enable);
  void SetStopHandler(Callback<void(Ref<PathStopButton>)> handler) { stopHandler = handler; }
  void SetOpenedCallback(Callback<void()> callback) { openedCallback = callback; }
  /// What the track's own pause button does: the track covers the bar and its pause button while it waits.
  void SetPauseHandler(Callback<void()> handler) { pauseHandler = handler; }
  bool IsOpen() const { return open; }
  bool IsLocked() const { return locked; }
  CodexCategory PendingCategory() const { return pendingCategory; }
  void SubscribeOpenChanged(CodexOpenChangedHandler handler);
  void UnsubscribeOpenChanged(CodexOpenChangedHandler handler);
  void Subscribe();
  void Unsubscribe();

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TextListAdapter> button;
  Ref<GameObject> trackView;
  Ref<GameObject> codexView;
  Ref<CodexPanel> codexPanel;
  Ref<Transform> trackParent;
  /// Stands where the bar's pause button stands, which the track's backdrop covers.
  Ref<UiButton> trackPauseButton;
  Ref<PathTrack> pathTrack;

  Event<void(bool open)> openChanged;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void OpenWith(bool atDefault);
  void CloseSteps();
  void SetOpen(bool isOpen);
  void OnPlaceEntered(AssetKind kind, bool restoring);
  void OnVariableChanged(const std::string& key, int value);
  void OnRunReset();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void BuildTrack(AssetKind kind);
  void HandTrackToScene(AssetKind kind);
  void AttachPlacePage(AssetKind kind);

  Callback<void(Ref<PathStopButton>)> stopHandler;
  Callback<void()> openedCallback;
  Callback<void()> pauseHandler;
  bool open = false;
  bool locked = false;
  bool subscribed = false;
  CodexCategory pendingCategory = CodexCategory::None;
};

}  // namespace pebblor
