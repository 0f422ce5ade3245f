#pragma once

#include <string_view>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/report/report_parts.h"

namespace pebblor {

class GamepadPrompt;
class HubRequest;
class RunResultDiceSection;
class RunResultGearSection;
class RunResultRelicSection;
class TextLabel;
class UiButton;

/// Won or lost, in how many turns, and with how many coins left.
class RunResultSummary : public UiPanel {
 public:
  static constexpr std::string_view kOutcomeKey = "ResultOutcome";
  static constexpr std::string_view kTurnsKey = "ResultTurns";
  static constexpr std::string_view kCoinsKey = "ResultCoins";
  static constexpr std::string_view kWonKey = "ResultWon";
  static constexpr std::string_view kLostKey = "ResultLost";
  static constexpr std::string_view kCoinsValueKey = "ResultCoinsValue";

  /// The values wait for the reveal. A won run is granted its achievements here.
  void Show(Ref<HubRequest> request);
  CoroutineHandle StartReveal();

  Ref<LabelPairPanel> outcomeLine;
  Ref<LabelPairPanel> counterLine;
  Ref<LabelPairPanel> coinsLine;

 private:
  List<Ref<UiPanel>> revealList;
};

/// What the run came to: the place where it ended, a summary, and the relics and dice that it had then.
class RunResultPanel : public ScrollingReport {
 public:
  void Init();
  void SetHandlers(HubToggleHandler dieSubmitted, Callback<void()> relicSubmitted);
  void Show(Ref<HubRequest> request);

  /// The entrance animation starts these four. Each gives the routine that reveals; without relics there is none.
  CoroutineHandle StartSummaryReveal();
  CoroutineHandle StartRelicReveal();
  CoroutineHandle StartDiceReveal();
  CoroutineHandle StartExtraReveal();

  Ref<TextLabel> title;
  Ref<RunResultSummary> summary;
  Ref<RunResultRelicSection> relicSection;
  Ref<RunResultDiceSection> diceSection;
  Ref<RunResultGearSection> gearSection;
};

/// The run's result as a page of the hub screen, with the button that leaves it.
class RunResultAdapter : public HubPage {
 public:
  void Init();
  void SetHandlers(HubToggleHandler dieSubmitted, Callback<void()> relicSubmitted);
  void Show(Ref<HubRequest> request);
  void OnContinue();
  bool TrySubmit() { return TryClick(continueButton); }
  /// Tells the tutorial that the result can be seen. The entrance animation calls it.
  void AnnounceShown();

  bool Confirm() override { return TrySubmit(); }
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<RunResultPanel> panel;
  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> prompt;

 private:
  Callback<void()> continuation;
};

}  // namespace pebblor
