#pragma once

#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class ArcPreview;
class Board;
class BoardScreenRequest;
class Cell;
class ChallengeDefinition;
class CounterProp;
class DiceLineup;
class Die;
class DieActor;
class DieInfoOverlay;
enum class NavDirection;
class EncounterRecord;
class EntryViewList;
class GameObject;
class ParticleSystem;
class SelectionGroup;
class TitledTextAdapter;

/// The board of the tutorial fight: the player picks a die of the lineup up, sees an arc from it to the cell under
/// the pointer, and drops it on an empty cell, to which it then walks. Around the board it shows the encounter's
/// title, its challenges, the turn and the held die's card. The tutorial hands it each board and puts held dice down
/// between its steps. With a gamepad the focus walks the lineup's dice, then the board's cells once a die is held or
/// when it goes up from the lineup; its submit button picks up and drops as a click does, and on a cell that holds a
/// die it picks that die.
class DiePlacementScreen final : public HudScreen {
 public:
  static constexpr float kRayLength = 5.0f;
  /// Where the arc ends when the pointer is over no cell.
  static constexpr float kPointerDepth = 2.0f;

  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  void Hide() override { CloseScreen(); }
  void Deactivate() override { CloseScreen(); }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void Update() override;
  void OnDestroy() override { Unsubscribe(); }

  void SetBoard(Ref<Board> newBoard);
  /// Does nothing while the tutorial's restriction is on.
  void DropHeld();
  void OnCellClicked(Ref<Cell> cell);
  void OnDieClicked(Ref<Die> die, Ref<DieActor> actor);
  /// Shows the arc when the pointer is over the board.
  bool IsPointerOverBoard();
  /// Whether a click at this point of the screen would throw the die in hand onto the free cell there now, the
  /// lesson's gate aside.
  bool ThrowsAt(Vec2 screenPoint) const;

  Ref<DiceLineup> lineup;
  Ref<Board> board;
  Ref<TitledTextAdapter> encounterInfo;
  Ref<EntryViewList> challenges;
  Ref<GameObject> decorationA;
  Ref<GameObject> decorationB;
  Ref<CounterProp> turnCounter;
  Ref<ArcPreview> arc;
  Ref<GameObject> idleObject;
  Ref<ParticleSystem> particles;
  Ref<DieInfoOverlay> infoOverlay;
  Ref<BoardScreenRequest> request;
  Ref<DieActor> heldActor;
  Ref<Cell> hoveredCell;
  bool turnSeen = false;
  /// Where the gamepad's focus is: the lineup, the board's cells, the challenges, or nowhere.
  Ref<SelectionGroup> focusGroup;

 private:
  void Subscribe();
  void Unsubscribe();
  void CloseScreen();
  void AimAtPointer();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnTurnStarted(int turn);
  void OnRewardsPending();
  void OnDiePanelRequest(Ref<ChallengeDefinition>, bool) {}
  void OnQueueIdle();
  void OnCapacityChanged();
  FloatCoroutine RefreshStatesNextFrame();
  /// In the tutorial the picked-up die's trait is typed out, and the party dice wake once it is.
  void TypeTrait(Ref<Die> die);
  bool Steer(InputActionId id);
  void SubmitFocused();
  void FollowCellFocus();
  /// The focus goes up from the lineup onto the board's cells, and down from them back to the lineup.
  void OnLineupNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void OnCellsNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void MoveFocusTo(Ref<SelectionGroup> group);
};

}  // namespace pebblor
