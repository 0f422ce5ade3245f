#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/screen_navigator.h"

namespace pebblor {

class AnimatorCallbackRelay;
class BoardPointerController;
class CameraRig;
class CharacterDialogueScreen;
class CharacterOffer;
class CodexEntry;
class CodexLauncher;
class Command;
class CommandTemplate;
class RunMapNode;
class Die;
class DieDefinition;
class DieInfoOverlay;
class EncounterDefinition;
class EncounterRecord;
class GearDefinition;
class HudHomeScreen;
class HudScreen;
class InspectRequest;
class NavArrows;
class PlaceDefinition;
class PointerFollowerPair;
class RelicBarPanel;
class RelicDefinition;
class RunEventAnimator;
class RunMapScreen;
class ScreenRequest;
class StoryEventPool;
class UiScreen;

/// The entry at which to open the compendium. The first that is set counts.
struct CompendiumRequest {
  Ref<DieDefinition> die;
  Ref<GearDefinition> gear;
  Ref<RelicDefinition> relic;
};

/// Answers the run's requests by opening the matching screen, dresses the scene for it, and hands it the input.
///
/// Some screens open behind the side figure. Their request waits until the figure has leant in.
class HudNavigator final : public ScreenNavigator, public IInputListener {
 public:
  // Of the frame's animator.
  static constexpr std::string_view kMapParameter = "Map";
  static constexpr std::string_view kEncounterIntroState = "Board";
  static constexpr std::string_view kMapRevealState = "Map";

  void Start() override { Init(); }
  void Init();

  void PrepareRefresh() override;
  /// Opens the navigator on the board, not on the home screen.
  void Refresh() override;
  /// Shows the board, the screen on which the run scene opens.
  void ShowDefault();
  /// Shows what the player owns, over the current screen, to which it can return. Every screen's way back leads here.
  void ShowHome() override;
  void OnScreenChanged(Ref<UiScreen> screen) override;
  void SetAllowedDirections(const List<NavDirection>& directions) override;
  bool IsBlocking() const override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// Closes the current screen and shows the home screen.
  void OpenHome();
  /// Shows the home screen as ShowHome does, with the gear the party owns in its request, and announces the request.
  void OpenHomeWithGear();
  void OpenCompendium(const CompendiumRequest& request);
  void OpenPauseMenu();
  /// Plays the ending over the run, and then returns to the title.
  void OpenSceneChange();
  void OpenCodex();
  void ToggleListPanel();
  /// These two act only on the board screen.
  void ShowDieInfo(Ref<Die> die);
  void Back();
  void SetCameraFlag(bool closeUp);
  /// Leaves the current screen for the quiet screen of the first run.
  void OpenHudScreen16();
  /// Shows the die choice with nothing to choose: the party's lineup alone, over the current screen, to which it can
  /// return.
  void ResetDieChoice();
  // Direct ways to a screen. The first three do nothing when their screen is already current.
  void ShowBoard();
  void ShowDieChoice();
  void ShowRunMap();
  void ShowCharacterDialogue();
  /// Sets the home screen up with no request, and shows it.
  void ResetHome();
  /// Sets the board up afresh, and shows the die choice screen.
  void ResetBoardShowDieChoice();
  /// Brings the offer screen back as it was, in place of the current screen.
  void OnOfferFlagged();
  bool HasPendingRequest() const { return static_cast<bool>(pendingRequest); }

  Ref<BoardPointerController> boardScreen;
  Ref<RunMapScreen> runMapScreen;
  Ref<CharacterDialogueScreen> characterDialogueScreen;
  Ref<HudHomeScreen> homeScreen;
  Ref<HudScreen> dieChoiceScreen;
  Ref<HudScreen> hubScreen;
  Ref<HudScreen> eventScreen;
  Ref<HudScreen> offerScreen;
  Ref<HudScreen> itemCardScreen;
  Ref<HudScreen> partyFullScreen;
  Ref<HudScreen> gearAssignScreen;
  Ref<HudScreen> inspectScreen;
  Ref<HudScreen> kitOverviewScreen;
  Ref<HudScreen> dieUpgradeScreen;
  Ref<HudScreen> relicRewardScreen;
  Ref<HudScreen> gearOfferScreen;
  Ref<HudScreen> transitionScreen;
  /// The quiet screen of the first run; optional.
  Ref<HudScreen> tutorialCardScreen;

  Ref<CameraRig> cameraRig;
  Ref<AnimatorCallbackRelay> frameRelay;
  Ref<PointerFollowerPair> sidePanel;
  Ref<RunEventAnimator> runEventAnimator;
  Ref<NavArrows> navArrows;
  Ref<CodexLauncher> codexLauncher;
  Ref<DieInfoOverlay> infoOverlay;
  Ref<RelicBarPanel> listPanel;

  /// The run that has ended, credited to the profile already, for the room that shows what it earned.
  Ref<InspectRequest> creditedRun;

  /// Shows the die choice at once, over whatever was current.
  void OpenDieChoice(Ref<ScreenRequest> request);

 protected:
  void OnDestroy() override;

 private:
  struct ScreenLook;
  using Contents = List<Ref<CommandTemplate>>;

  List<ScreenLook> Looks() const;
  /// The screen's own arrow, and the one at the right edge where the screen leads back.
  static List<NavDirection> ArrowsOf(const ScreenLook& look);
  void FindMenus();
  void Follow(bool follow);
  void FollowShopRequests(bool follow);
  void FollowHubRequests(bool follow);
  bool IsCurrent(Ref<UiScreen> screen) const { return currentScreen && currentScreen == screen; }
  void CloseCurrent();
  void OpenAtOnce(Ref<UiScreen> screen, Ref<ScreenRequest> request);
  void OpenBehindSidePanel(Ref<UiScreen> screen, Ref<ScreenRequest> request);
  void DeliverPendingRequest();
  bool OnGlobalKey(InputActionId id);
  /// A press that the tutorial's gate swallowed shows on its marker.
  static void ShowRefusedPress(InputActionId id);

  void InitArrows();
  void OnEncounterRequested(int count, bool pick, Ref<CommandTemplate> content, Ref<EncounterDefinition> encounter,
                            bool single);
  void OnDieOfferRequested(const List<Ref<DieDefinition>>& candidates, bool pick);
  void OnDieSelectionRequested(const List<Ref<Die>>& dice);
  void OnDieChoiceRequested17(int count, bool pick);
  void OnDieChoiceRequested18(int count, bool pick);
  void OnDieChoiceRequested19(int count, bool pick, int price);
  void OnGearNodeRequested(int count, bool pick, int price, Ref<CommandTemplate> content);
  void OnShopRequested(int count, bool pick, int price, Ref<CommandTemplate> content);
  void OnGearAssignRequested(Ref<Object> gear);
  void OnDieUpgradeRequested(Callback<void()> afterwards);
  void OnPartyFull(Ref<Die> die);
  void OnCodexCardRequested(Ref<CodexEntry> entry, const std::string& target);
  void OnRepairRequested();

  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterIntroFinished();
  void OnNextChoicesReady(Ref<RunMapNode>, const Contents&, const Contents&, Ref<CharacterOffer>);
  void OnCharacterDialogueRequested(Ref<CharacterOffer> offer);
  void OnGearOfferRequested(bool upperTier);
  void OnEventScreenRequested(Ref<PlaceDefinition> place, int level);
  void OnOfferScreenRequested(Ref<StoryEventPool> pool);
  void OnNodeEntered(Ref<RunMapNode>, Ref<RunMapNode>, Ref<CommandTemplate>, Callback<void(bool)>);
  void OnRunOver();

  void InitRelicBar();
  void OnHubRequested(Ref<Command> finished);
  void OnRelicRewardRequested(Ref<RelicDefinition> relic);
  void OnRunEnded(bool won, bool wasRequested);
  void OpenInspect(bool won, bool wasRequested);

  Ref<ScreenRequest> pendingRequest;
  Ref<ScreenNavigator> pauseMenu;
  Ref<ScreenNavigator> compendiumMenu;
};

}  // namespace pebblor
