#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Board;
class Cell;
class CoroutineAction;
enum class DieClass;

/// One execution of an effect entry: its parameters, read when they are asked for, and where it comes from.
class EffectCall {
 public:
  using BoardRoutine = void (Board::*)(Ref<CoroutineAction>);

  EffectCall(const std::string& parameters, const EffectContext& context) : parameters(parameters), context(context) {}

  int Int(std::string_view key) const;
  bool Flag(std::string_view key) const;
  std::string Text(std::string_view key) const;
  StatusKind Kind(std::string_view key) const;

  int Amount() const { return Int(EffectParam::kAmount); }
  int AmountOrOne() const;
  std::string Id() const { return Text(EffectParam::kId); }
  List<int> Counts() const;
  List<StatusKind> Kinds() const;
  /// The same, for the effects that let a kind name carry the editor's filler.
  List<StatusKind> KindsWithoutFiller() const;
  /// The id as a die name, without the editor's filler.
  std::string DieNameId() const { return EffectParam::WithoutDieNameFiller(Id()); }
  DieClass Class() const;
  /// The listed cells, in the order listed, or all of them.
  List<Ref<Cell>> TargetCells() const;
  bool IsForBattleScene() const { return Text(EffectParam::kScene) == EffectParam::kBattleSceneValue; }

  /// Has the board run one of its routines on these parameters when the queue gets there.
  void QueueRoutine(BoardRoutine routine) const;

  const std::string& parameters;
  const EffectContext& context;
};

/// What one code does.
struct EffectRow {
  EffectCode code;
  void (*execute)(const EffectCall& call);
};

/// The rows, family by family.
std::span<const EffectRow> ItemEffects();
std::span<const EffectRow> DiceEffects();
std::span<const EffectRow> RunEffects();
std::span<const EffectRow> InventoryEffects();
std::span<const EffectRow> EncounterEffects();

}  // namespace pebblor
