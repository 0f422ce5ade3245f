#pragma once

#include <string>

#include "runlogic/board/side.h"
#include "runlogic/rules/ability_factory.h"
#include "runlogic/rules/standard_ability.h"

namespace pebblor {

// The bases and the mechanics that the families of abilities share.

using ItemKinds = List<StatusKind>;

/// As the kind of a throw: each item draws Ember, Dew or Moss.
inline constexpr StatusKind kRandomKind = StatusKind::None;
/// The pause of a face that lets its landing be seen before it acts.
inline constexpr FireOptions kAfterPause = {.delay = 0.3f};
/// The seconds of a move to the next cell.
inline constexpr float kHopSeconds = 0.3f;
inline constexpr float kDashSeconds = 0.2f;

/// A face that works from its die's cell, and so does nothing if the die has left the board since the roll.
class CellAbility : public StandardAbility {
 public:
  using StandardAbility::StandardAbility;

 protected:
  void Act(Ref<GameAction> step) override;
  virtual void ActOn(Ref<Cell> here, Ref<GameAction> step) = 0;
};

/// A face with an arrow. It picks a side at every landing, and turns the body that way before it acts.
class PointingAbility : public CellAbility {
 public:
  void PreviewRoll(Ref<RollRecord> record) override;
  /// The neighbour that the arrow points at, if there is one.
  Ref<Cell> GetFacingCell() const;

 protected:
  /// Any of the four by default.
  virtual Side ChooseSide(Ref<Cell> landing);

  Side side = Side::None;
};

/// A face that queues nothing: it changes the landing cell as it fires, ahead of all that the roll sets off.
class InstantAbility : public Ability {
 public:
  void OnRolled(Ref<RollRecord> record) final;

 protected:
  virtual void Change(Ref<Cell> landing) = 0;
};

/// The same face, after a pause.
template <class Base>
class Paused final : public Base {
 public:
  Paused() : Base(kAfterPause) {}
};

/// Adds a class under `key`, and under `key` + "V2", "V3" and so on for the further rows that it serves.
template <class Kind>
void AddVariants(AbilityTable& table, const std::string& key, int rows) {
  table.Add<Kind>(key);
  for (int variant = 2; variant <= rows; ++variant) table.Add<Kind>(key + "V" + std::to_string(variant));
}

/// Ember, Dew and Moss.
ItemKinds CommonKinds();
Side AnySide();
/// The cell's neighbours, the cell, and the cell once more.
List<Ref<Cell>> AreaThenCell(Ref<Cell> cell);
/// Puts items on a cell at once, without a throw. Those that find no room vanish.
void LayItems(Ref<Cell> cell, const ItemKinds& kinds);
/// Whether the roll was the die's own throw, and the first or the last of the turn; rolling again never is.
bool OpensTurn(const Ability& ability);
bool ClosesTurn(const Ability& ability);
/// Whether the roll counts as the first of the turn, even if the die only rolled again.
bool IsFirstRoll(const Ability& ability);

}  // namespace pebblor
