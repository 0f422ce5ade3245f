#include "runlogic/rules/tutorial/cell_link_evaluator.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/special_cell.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

constexpr float kLinkSeconds = 1.0f;
constexpr float kLeadInSeconds = 0.1f;
constexpr int kFixedLinkCell = 5;

/// The cell at the end of a walk; empty if that leaves the board.
Ref<Cell> Walk(Ref<Cell> cell, const List<Side>& path) {
  for (const Side side : path) cell = cell ? cell->GetNeighbour(side) : nullptr;
  return cell;
}

}  // namespace

/// A pair of items: the one on the cell of the lower index leads, and `path` goes from it to its partner.
struct CellLinkEvaluator::Lesson {
  StatusKind leader;
  List<Side> path;

  StatusKind Partner() const { return leader == StatusKind::Ember ? StatusKind::Dew : StatusKind::Ember; }
};

void CellLinkEvaluator::AlignToBoard() {
  board = EncounterBoard();
  for (int i = 0; i < emitters.Count(); ++i) PlaceOnCell(i);
}

void CellLinkEvaluator::PlaceOnCell(int index) {
  if (!board || !board->cells.HasIndex(index)) return;
  emitters[index]->GetTransform()->SetPositionAndRotation(board->cells[index]->standPoint->Position(), kIdentity);
}

void CellLinkEvaluator::EvaluateRowForward() { Evaluate({StatusKind::Ember, {Side::Right}}); }

void CellLinkEvaluator::EvaluateRowBackward() { Evaluate({StatusKind::Dew, {Side::Right}}); }

void CellLinkEvaluator::EvaluateAcross() { Evaluate({StatusKind::Ember, {Side::Down}}); }

void CellLinkEvaluator::EvaluateDiagonal() { Evaluate({StatusKind::Dew, {Side::Down, Side::Right}}); }

void CellLinkEvaluator::Evaluate(const Lesson& lesson) {
  links.Clear();
  StopRoutine();
  const List<Ref<Cell>> used = board->cells.Where([](Ref<Cell> cell) { return cell->HasItems(); });
  int items = 0;
  for (const Ref<Cell> cell : used) items += cell->items.Count();
  const StatusKind first = items > 0 ? used.First()->items.First()->kind : StatusKind::None;

  // An item of a third kind beside the leader is not its partner, and the card still waits for the pair.
  const auto completes = [&lesson](Ref<Cell> cell) { return cell->items.First()->kind == lesson.Partner(); };
  if (items == 2 && first == lesson.leader && used.Count() == 2 && used[1] == Walk(used[0], lesson.path) &&
      completes(used[1])) {
    return;
  }

  if (items == 1 && (first == lesson.leader || first == lesson.Partner())) {
    const bool leads = first == lesson.leader;
    if (const Ref<Cell> target = Walk(used.First(), leads ? lesson.path : lesson.path.Map(Opposite))) {
      links.Add({emitters[target->index], leads ? lesson.Partner() : lesson.leader, kLinkSeconds});
      return Restart();
    }
  }

  for (const Ref<Cell> cell : board->cells) {
    const Ref<Cell> partner = Walk(cell, lesson.path);
    if (!partner) continue;
    links.Add({emitters[cell->index], lesson.leader, 0.0f});
    links.Add({emitters[partner->index], lesson.Partner(), kLinkSeconds});
  }
  Restart();
}

void CellLinkEvaluator::ShowFixedLink() {
  links = {{emitters[kFixedLinkCell], StatusKind::Ember, kLinkSeconds}};
  Restart();
}

void CellLinkEvaluator::Restart() {
  StopRoutine();
  if (holds == 0) linkRoutine = CoroutineScheduler::RunCoroutine(PlayLinks());
}

void CellLinkEvaluator::HoldBack(bool hold) {
  holds = std::max(0, holds + (hold ? 1 : -1));
  if (hold) {
    StopRoutine();
    StopAllEmitters();
  } else if (holds == 0 && !links.IsEmpty()) {
    Restart();
  }
}

void CellLinkEvaluator::Stop() {
  holds = 0;
  links.Clear();
  StopRoutine();
}

void CellLinkEvaluator::Withdraw() {
  links.Clear();
  StopRoutine();
}

void CellLinkEvaluator::StopRoutine() { CoroutineScheduler::Kill(linkRoutine); }

void CellLinkEvaluator::StopAllEmitters() {
  for (const Ref<CellParticleEmitter> emitter : emitters) emitter->StopAll();
}

FloatCoroutine CellLinkEvaluator::PlayLinks() {
  StopAllEmitters();
  co_yield CoroutineScheduler::WaitForSeconds(kLeadInSeconds);
  // Every list of links holds one with a delay, so this loop does yield.
  for (int i = 0;; i = (i + 1) % links.Count()) {
    const CellLink link = links[i];
    // The board may have come into its place, or moved, since the emitters were aligned.
    PlaceOnCell(emitters.IndexOf(link.emitter));
    link.emitter->EmitBurst(link.kind);
    if (link.delay > 0) co_yield CoroutineScheduler::WaitForSeconds(link.delay);
  }
}

}  // namespace pebblor
