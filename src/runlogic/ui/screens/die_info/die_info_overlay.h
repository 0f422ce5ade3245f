#pragma once

#include <string>

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"

namespace pebblor {

class Die;
class DieDefinition;
class DieDescriptionPanel;
class DieDetailPanel;
class GameObject;
class GamepadPrompt;
class KeywordTooltipStack;
class UiButton;

/// The popup that explains one die, on two pages. It listens for input while it is open, and keeps that input to itself
/// only while the player holds Inspect to browse the first page.
class DieInfoOverlay : public CachedBehaviour, public IInputListener {
 public:
  void Init();
  void RebindKeywordHandlers();

  void Open(bool showCloseButton = false);
  /// Refused while a tutorial points elsewhere, unless the sheet `closesFreely`.
  bool Close();
  void Hide() { CloseNow(); }
  /// False when it was not open.
  bool CloseNow();
  bool IsOpen() const { return open; }

  void ShowDie(Ref<Die> die);
  void ShowRecord(Ref<DieDefinition> definition);
  void Refresh();
  Ref<Die> CurrentDie() const { return shownDie; }

  void ShowTab1() { ShowTab(true); }
  void ShowTab2() { ShowTab(false); }
  void ToggleTab();
  /// Whether a lesson's arrow leaves the page tab free to use meanwhile: one that waits for the sheet to be put away.
  bool TabLeftFree() const;
  /// Explains every keyword of the first page at once.
  void PinKeywords();

  bool IsBlocking() const override { return listMode || closedByBack; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<DieDetailPanel> detailPanel;
  Ref<DieDescriptionPanel> descriptionPanel;
  Ref<UiButton> tabButton;
  Ref<UiButton> closeButton;
  Ref<GameObject> firstPage;
  Ref<GameObject> secondPage;
  Ref<KeywordTooltipStack> firstTooltips;
  Ref<KeywordTooltipStack> secondTooltips;
  Ref<GamepadPrompt> closePrompt;
  Ref<GamepadPrompt> tabPrompt;
  Ref<GamepadPrompt> listPrompt;
  /// Opened for a look while a lesson points elsewhere: the lesson has no stake in it, and it goes as freely.
  bool closesFreely = false;

 protected:
  virtual void OnOpened();
  virtual void OnClosed() { OnOpened(); }

 private:
  void ShowTab(bool first);
  void SetListMode(bool on);
  /// Once the board's actions have run, shows the die again if what it counts (a charge, a hoard, the rolls of a turn
  /// beside a face) has changed.
  void RefreshCounts();
  /// What the sheet shows of the die that may change in the course of a fight, to tell when it must be shown again.
  static std::string CountsOf(Ref<Die> die);
  static constexpr char kCountsSeparator = '|';

  Ref<Die> shownDie;
  /// The die's counts as last shown.
  std::string shownCounts;
  Ref<DieDefinition> shownRecord;
  bool firstTabShown = true;
  bool open = false;
  bool listMode = false;
  /// The press of Back now being handed round put the sheet away, and goes no further.
  bool closedByBack = false;
};

/// The same overlay with another sound.
class DieInfoOverlayB : public DieInfoOverlay {
 protected:
  void OnOpened() override;
};

}  // namespace pebblor
