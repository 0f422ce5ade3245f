#pragma once

#include <string_view>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class CommandReportPanel;
class DieDefinition;
class DieRecruitPanel;
class GearDefinition;
class GearRevealPanel;
class HubCommandDetails;
class HubCommandRequest;
class KeywordTooltipStack;
class RelicDefinition;
class RelicStepPanel;
class SeededChoicePanel;

/// Walks the player through what a finished command produced, skipping each step that has nothing to show, and then
/// lets the run go on. Some steps open another screen, after which the hub screen calls `Resume`.
class HubPanel : public HubPage {
 public:
  /// The moment at which the hub asks for a tip, and the key under which it names the new die's class.
  static constexpr std::string_view kTipMomentKey = "moment";
  static constexpr std::string_view kTipMoment = "recruit";
  static constexpr std::string_view kTipClassKey = "class";

  void Init();
  void SetHandlers(HubDieHandler die, HubToggleHandler dieClicked, HubPairHandler gearClicked,
                   HubResultHandler relicClicked);
  void Open(Ref<HubCommandRequest> newRequest);
  /// Goes on after a screen that the current step opened.
  void Resume();
  /// After a look at another screen: shows the report afresh, and leaves any other step as it was.
  void ResumePlain();
  void Reset();
  bool IsVisiting() const { return state != State::Idle; }

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool Confirm() override { return current && current->Confirm(); }

  Ref<SeededChoicePanel> seededChoice;
  Ref<DieRecruitPanel> dieRecruit;
  Ref<GearRevealPanel> gearReveal;
  Ref<RelicStepPanel> relicStep;
  Ref<CommandReportPanel> report;
  Ref<KeywordTooltipStack> tooltips;

 private:
  enum class State { Idle, SeededChoice, Die, Gear, Upgrade, Relic, Report };

  void InitStep(Ref<HubStepPanel> step, HubVoidHandler onDone);
  void HideSteps();
  void ShowStep(Ref<HubPage> step);
  void Begin();
  void DieStep();
  void GearStep();
  void UpgradeStep();
  void RelicStep();
  void ReportStep();
  void Finish();
  /// Speaks the tip that the context asks for, if there is one to speak; true when it does.
  static bool SpeakTip(const TipDirector::Context& context);
  static void SpeakAboutDie(Ref<Die> die);

  // Only the report's three handlers are passed on: nothing in the game asks the hub itself to show a die, close the
  // die's overlay, ask for the upgrade screen or close the screen it came from, so it has no such entry points.
  void ForwardToggle(Ref<DieDefinition> die, bool firstTab) { onDieClicked(die, firstTab); }
  void ForwardPair(Ref<GearDefinition> gear, Ref<DieDefinition> wearer) { onGearClicked(gear, wearer); }
  void ForwardResult(Ref<RelicDefinition> relic, OutcomeEventCode code) { onRelicClicked(relic, code); }

  HubDieHandler onDie;
  HubToggleHandler onDieClicked;
  HubPairHandler onGearClicked;
  HubResultHandler onRelicClicked;
  Ref<HubCommandRequest> request;
  Ref<HubCommandDetails> steps;
  Ref<HubPage> current;
  State state = State::Idle;
};

}  // namespace pebblor
