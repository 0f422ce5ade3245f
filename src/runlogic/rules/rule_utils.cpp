/*
 * Small helpers over the singletons of the encounter and the action queue, plus reading, drawing
 * and testing kinds. Nothing is kept here between calls: the board is asked for afresh every time.
 */
#include "runlogic/rules/rule_utils.h"

#include "engine/core/enum_names.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/save_keys.h"

namespace pebblor {

Ref<Board> EncounterBoard() { return EncounterController::Instance()->board; }

void RunQueue() { ActionQueue::Instance()->RunNext(); }

// The rolled number is cast straight to the enum, so the common kinds must keep the values that
// the roll can give.
StatusKind RandomCommonKind() { return static_cast<StatusKind>(GameUtils::RollOneToThree()); }

StatusKind ReadKind(const std::string& text) { return TryParseEnum<StatusKind>(text).value_or(StatusKind::None); }

bool IsCompanion(Ref<Die> die) { return die->Key() == save_keys::kCompanionDie; }

void DimAllItems(bool dimmed) {
  const Ref<Board> board = EncounterBoard();
  if (!board) return;
  for (const Ref<Cell> cell : board->cells) {
    for (const Ref<CellItemView> view : cell->GetItemViews()) {
      // A cell's list of views can have empty entries.
      if (view) view->SetLabelState(dimmed);
    }
  }
}

}  // namespace pebblor
