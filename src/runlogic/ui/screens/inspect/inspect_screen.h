#pragma once

#include <string_view>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class AnimatorTogglePanel;
class DieDefinition;
class InspectProgress;
class InspectionRequest;
class MilestoneDefinition;
class ProgressMeterPanel;
class SceneExitPanel;
class SceneObjectInspector;

/// What a finished run has done for the profile.
class InspectRequest : public ScreenRequest {
 public:
  static constexpr int kNewDiceCount = 3;

  /// Credits the run to the current save: its next milestones, its points, and the dice that these unlock.
  static Ref<InspectRequest> CreditRun(bool won, bool wasRequested);

  bool won = false;
  /// All of them, those reached before this run, and those reached by it.
  List<Ref<MilestoneDefinition>> milestonesA;
  List<Ref<MilestoneDefinition>> milestonesB;
  List<Ref<MilestoneDefinition>> milestonesC;
  List<Ref<DieDefinition>> dice;
  /// The coins of a won run, which become the perk shop's points.
  int level = 0;
  Ref<InspectProgress> focus;
  /// The way on is the ending rather than the perk shop.
  bool singleExit = false;

  /// Whether a way out of this run leads to the perk shop, the only place that takes its coins.
  bool LeadsToPerkShop() const;
  /// Whether the coins of this run are still to reach the perk shop.
  bool CoinsAwaitPerkShop() const;
  /// Whether a won run's coins go nowhere, because no way out of it leads to the perk shop.
  bool CoinsStayBehind() const;
  /// For a run left before its coins reached the perk shop: they become stardust, as the shop turns the coins that
  /// it is left with, so that leaving the run's end by another way loses none of them. Once only.
  void KeepCoinsLeftBehind();

  /// The coins have gone on with the way to the perk shop, or been kept as stardust.
  bool coinsHandedOn = false;
};

/// The last screen of a run: the room of keepsakes, and the way out of the scene. Until the perk shop is unlocked every
/// way leads to the title.
class InspectScreen : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  void OnArrow(NavDirection) override {}
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OfferExit();

  Ref<SceneObjectInspector> inspector;
  Ref<ProgressMeterPanel> meter;
  Ref<AnimatorTogglePanel> fader;
  Ref<SceneExitPanel> exitPanel;

 private:
  void BindButtons();
  /// Without a bar to tell, the request's continuation runs at once.
  void TellBar(Ref<InspectionRequest> told);
  void OnInspectorReady();
  void ChooseTitle() { FadeOutThen({this, &InspectScreen::GoToTitle}); }
  void ChooseDestinationA() { FadeOutThen({this, &InspectScreen::GoToDestinationA}); }
  void ChooseDestinationB() { FadeOutThen({this, &InspectScreen::GoToDestinationB}); }
  void FadeOutThen(Callback<void()> step);
  void GoToTitle();
  /// The perk shop.
  void GoToDestinationA();
  /// The ending.
  void GoToDestinationB();
  void GoIfUnlocked(std::string_view sceneName, bool playsEnding);

  Ref<InspectRequest> request;
};

}  // namespace pebblor
