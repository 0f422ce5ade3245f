#pragma once

#include <optional>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"

namespace pebblor {

class SubjectCarousel;
class ArcPreview;
class Board;
class Cell;
class ChallengeDefinition;
class CodexLauncher;
class Component;
class CountLabelPanel;
class CounterProp;
class DiceLineup;
class Die;
class DieActor;
class DieInfoOverlay;
class EncounterRecord;
class EntryViewList;
class GameObject;
class ISelectableItem;
class LightColourAdapter;
class ReactiveBoardObject;
class RectTransform;
class RelicViewList;
class SelectionGroup;
class SpriteBoardObject;
class StatusPanelAdapter;
class TitledTextAdapter;
class Transform;

/// The encounter that the board screen is to show.
class BoardScreenRequest final : public ScreenRequest {
 public:
  explicit BoardScreenRequest(Ref<EncounterRecord> record) : record(record) {}

  Ref<EncounterRecord> record;
};

/// The screen of a fight. It holds no rules: it ties the board, the lineup and their panels together, and turns what
/// the player does with mouse or gamepad into moves. Of a die, a contraption and a potion, one at most is picked.
class BoardPointerController final : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  void OnShown() override;
  void Hide() override;
  void Deactivate() override;
  void SetShownState(bool shown) override;
  void OnArrow(NavDirection direction) override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  /// Aims the held die or potion at the mouse.
  void Update() override;

  void ShowEncounter(Ref<EncounterRecord> record);
  /// The first time in an encounter, this applies the encounter's effects.
  void ShowBoardView();
  bool IsBoardViewActive() const { return boardViewActive; }
  /// Moves the gamepad's selection onto the cell.
  void FocusCell(int index) { FocusCellForAiming(index); }
  void ShowLineupView();
  void ReparentLineup();
  void RefreshCodexPlace();
  void EnterChallengeSelect();
  void OnRewardsPending();
  void SetRelicSubmitHandler(Callback<void()> handler);
  void InvokeRelicSubmitHandler() { relicSubmitHandler(); }
  void SetLineupPromptsEnabled(bool enable);
  void SetBoardPromptEnabled(bool enable);

  void OpenDieInfo(Ref<Die> die);
  void OpenDieInfoFromPanel(Ref<Die> die);
  void CloseAll();
  /// Puts the die's sheet away, with its closing animation or at once.
  void CloseDieInfo();
  void CloseDieInfoNow();

  void Hold(Ref<DieActor> actor);
  void DropHeld();
  /// The player lets go of the die in hand, which goes back to the lineup.
  void PutHeldDown();
  void DeselectConsumable();
  void ClearHover();
  bool HasSelectedObject() const { return selectedBoardObject || selectedConsumable; }
  /// Whether a click at this point of the screen would throw the die in hand onto the cell there now, the lesson's
  /// gate aside.
  bool ThrowsAt(Vec2 screenPoint) const;

  void FocusLineupItem(Ref<ISelectableItem> item);
  void FocusBoardCell(Ref<ISelectableItem> item);
  void FocusEntry(Ref<ISelectableItem> item);
  void FocusConsumable(Ref<ISelectableItem> item);
  void FocusFirstCell();
  void FocusBoardIfGamepad();

  Ref<DiceLineup> lineup;
  Ref<Board> board;
  Ref<EntryViewList> entryList;
  Ref<CounterProp> endTurnProp;
  Ref<TitledTextAdapter> titlePanel;
  Ref<CountLabelPanel> roundDisplay;
  Ref<EncounterRewardAdapter> rewardPreview;
  Ref<StatusPanelAdapter> statusPanel;
  Ref<LightColourAdapter> lightColours;
  Ref<Transform> lineupParent;
  Ref<Transform> boardViewTarget;
  Ref<ArcPreview> arc;
  /// Optional.
  Ref<CodexLauncher> codex;
  Ref<RelicViewList> relicRow;
  /// What is shown only during an encounter.
  Ref<GameObject> encounterObject;
  Ref<Transform> extraPropParent;

  /// A short note by the pointer, shown where a click on a cell came while the fight works out what came before: it
  /// stands while a kept throw waits, and for a click that was refused, whose sound alone is lost where no sound is
  /// heard. It goes with the next throw, or as the cells light up again once it has stood long enough to be read.
  Ref<RectTransform> waitNote;
  /// When the wait note was last shown, in unscaled seconds.
  float waitNoteShownAt = 0;
  /// The empty cell that a click aimed the die in hand at while the fight still worked out what came before. The throw
  /// is kept, and goes once the board is free, unless the die is put down or another one picked up first.
  Ref<Cell> keptThrowCell;

  Ref<DieActor> heldDie;
  /// How often the player has put the die in hand back down, unthrown; the lessons that wait for a throw follow it.
  int heldDiePutDown = 0;
  Ref<SelectionGroup> focusGroup;

 protected:
  void OnDestroy() override { Follow(false); }

 private:
  using Group = Ref<SelectionGroup>;

  void Follow(bool follow);
  void InstallHandlers();
  void InstallLineupHandlers();
  void SetPromptsEnabled(bool enable);
  void CreateExtraProp();
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnTurnStarted(int turn);
  void OnTurnClosing(int) { FocusBoardIfGamepad(); }
  void OnRoundChanged(int round);
  void OnModeChanged(int mode, int turn);
  void OnChallengeCompleted(Ref<ChallengeDefinition> challenge, bool automatic);
  void OnCardShown(Ref<ChallengeDefinition> shown);
  void OnRunEnded();
  void OnQueueIdle();
  void OnRewardEntryChosen(Ref<SubjectCarousel> carousel, bool stepped);

  // Pointing and picking.
  bool IsPointerAwayFrom(Ref<Component> target);
  void AimHeldDieAtPointer();
  void AimConsumableAtPointer();
  void AimHeldDieAt(Ref<Cell> cell);
  void AimArc(Ref<Component> from, Vec3 to, bool valid);
  bool IsAimingDie() const;
  /// A die in hand or a potion for cells: what a click on a cell would throw or use.
  bool IsAimingAtCells() const;
  /// Dims the cells while a click on them would go unheard, and lights them again.
  void ShowCellsWaiting(bool waiting);
  void OnCellRefused(Ref<Cell> cell);
  void ShowWaitNote();
  /// Throws the die in hand onto the kept cell once the board has stood free for a whole frame, in which whatever the
  /// end of the fight's work brings (the next card, a lesson's words) may hold the board again.
  void CarryOutKeptThrow();
  /// Keeps the wait note by the pointer while the fight holds clicks back, and puts it away after.
  void FollowWaitNote();
  void HideWaitNote();
  bool CanPlaceHeldDie(Ref<Cell> cell) const;
  void ForgetHoveredCell();
  void HighlightCell(Ref<Cell> cell, bool focused);
  void LowerHeldDie();
  void ReleaseBoardObject();
  void ReleaseConsumable();
  void OnCellSubmitted(Ref<Cell> cell);
  void OnLineupDieSubmitted(Ref<Die> die, Ref<DieActor> actor);
  /// Outside a fight a die is not picked up: a click shows its sheet until it is closed or the die clicked again.
  void ToggleSheetOutsideFight(Ref<Die> die);
  bool IsSheetPinned() const;
  void ReleasePinnedSheet();
  void OnLineupDieFocused(Ref<Die> die, Ref<DieActor> actor);
  /// Once the pointer that rested since the screen came moves, the die under it shows its sheet.
  void WakeRestingPointer();
  void FollowAwaitingSheet();
  bool IsPointerOnSheet() const;
  void NoteWhereThePointerLeavesFrom();
  /// Whether the pointer, off the die and off its sheet, is still on its way to the sheet: it moves towards the sheet
  /// from where it left the die, and has come nearer a moment ago.
  bool IsHeadingForSheet();
  /// The pointer in the sheet's own units.
  std::optional<Vec2> PointerOnSheetPlane() const;
  void OnBoardObjectSelected(Ref<ReactiveBoardObject> object);
  /// The notice of a free footprint tile under the object in hand: the object stands there and is let go.
  void OnBoardObjectReleased(Ref<Object> source);
  void ReleaseOnDieCell(Ref<DieActor> actor);
  void OnConsumableSelected(Ref<SpriteBoardObject> consumable);
  void OnConsumableHovered(Ref<SpriteBoardObject> consumable);
  void OnConsumableUnhovered(Ref<SpriteBoardObject>);

  // The gamepad's focus.
  /// A result means that the event is answered; without one it goes on to the die overlay.
  std::optional<bool> OnPress(InputActionId id, Vec2 value, float amount);
  std::optional<bool> Steer(InputActionId id, Vec2 value, float amount);
  std::optional<bool> FocusScene();
  void Cancel();
  void FocusChallenges();
  void EndTurn();
  bool IsTutorialGated() const;
  /// Runs the encounter definition's effects, the first time only since the last set-up.
  void ApplyDefinitionEffectsOnce();
  Group LineupOrCells() const;
  void ClearFocus();
  /// Takes the highlight from the focus group, and returns the new one.
  Group MoveFocusTo(Group group);
  void FocusItemOf(Group group, Ref<ISelectableItem> item);
  void FocusCellForAiming(int index);
  void OnLineupNavigateOut(Group, NavDirection direction);
  void OnCellsNavigateOut(Group, NavDirection direction);
  void OnConsumablesNavigateOut(Group, NavDirection direction);
  void OnEntriesNavigateOut(Group, NavDirection direction);
  void OnRelicsNavigateOut(Group, NavDirection direction);
  void OnStatusNavigateOut(Group, NavDirection direction);
  void OnRewardsNavigateOut(Group, NavDirection direction);
  void FocusStatusesOrLastEntry();
  void FocusFirstConsumable();
  void OnGroupSelectionChanged(Group, bool hasSelection);
  void OnEntryListChanged();

  /// The cell that the focus enters from the lineup, and the one that it enters from the right.
  static constexpr int kCellAboveLineup = 5;
  static constexpr int kCellBesidePotions = 3;

  Ref<DieInfoOverlay> dieInfo;
  Ref<BoardScreenRequest> request;
  Ref<ReactiveBoardObject> selectedBoardObject;
  Ref<SpriteBoardObject> selectedConsumable;
  Ref<Cell> hoveredCell;
  /// The die whose sheet a click opened outside a fight.
  Ref<Die> pinnedDie;
  /// The open sheet came up as the pointer passed over a die, and goes when it passes on.
  bool sheetFollowsPointer = false;
  /// The pointer left the die whose sheet it brought up, and the sheet waits for it to come over: it goes once the
  /// pointer has been on it and leaves it, at a press anywhere else, or as soon as the pointer turns away from it or
  /// stops short of it.
  bool sheetAwaitsPointer = false;
  bool pointerReachedSheet = false;
  /// Where the pointer left the die, its nearest approach to the awaiting sheet so far, and when it last came nearer.
  Vec2 leftDieAt{0};
  float nearestToSheet = 0;
  float lastApproachTime = 0;
  /// Where the pointer stood as the screen came. Until it moves it rests where the last screen's button was, and a
  /// die that comes under it is only noted, so that no sheet opens over the board unasked.
  Vec2 restingPointer{0};
  bool pointerResting = false;
  Ref<DieActor> dieUnderRestingPointer;
  /// The die under the pointer while a consumable for dice is aimed.
  Ref<DieActor> hoveredDie;
  Ref<SpriteCycleProp> extraProp;
  Callback<void()> relicSubmitHandler;
  bool definitionEffectsApplied = true;  ///< There are none to apply until an encounter is set up.
  bool openingPending = false;           ///< The fight's screen came up, and its definition's effects are due.
  bool cardClaimed = false;              ///< A card of this fight has been claimed.
  bool pointerEnabled = false;
  bool cellsWaiting = false;
  /// The frame in which the board was first seen free while a throw was kept, or -1.
  int keptThrowFreeFrame = -1;
  bool boardViewActive = false;
};

}  // namespace pebblor
