#pragma once

#include <initializer_list>

#include "runlogic/rules/standard_ability.h"

namespace pebblor {

// Most faces only throw a fixed list of items, and are written as that list:
//
//   using CampfireAbility = When<ClosesTurn, Throws<Here(Moss), Timed(Anywhere(Spark, 2))>>;

/// One line of such a list.
struct Toss {
  enum class Aim { OwnCell, FacingCell, EachAreaCell, AnyNeighbour, AnyCell };

  Aim aim;
  StatusKind kind;
  int count = 1;
  bool persistent = false;
  bool timed = false;
};

constexpr Toss Here(StatusKind kind, int count = 1) { return {Toss::Aim::OwnCell, kind, count}; }
constexpr Toss Across(StatusKind kind) { return {Toss::Aim::FacingCell, kind}; }
/// On each neighbour, and then on the own cell.
constexpr Toss Around(StatusKind kind) { return {Toss::Aim::EachAreaCell, kind}; }
/// These two draw a cell that has room, for each item as it is thrown.
constexpr Toss Nearby(StatusKind kind) { return {Toss::Aim::AnyNeighbour, kind}; }
constexpr Toss Anywhere(StatusKind kind, int count = 1) { return {Toss::Aim::AnyCell, kind, count}; }

constexpr Toss Persistent(Toss toss) {
  toss.persistent = true;
  return toss;
}

constexpr Toss Timed(Toss toss) {
  toss.timed = true;
  return toss;
}

/// Has the die throw each line in turn. Nothing for a die that is off the board.
void ThrowAll(Ref<Die> die, std::initializer_list<Toss> tosses, Ref<GameAction> parent);

/// A face that throws these items, in this order.
template <Toss... kTosses>
class Throws : public StandardAbility {
 public:
  using StandardAbility::StandardAbility;

 protected:
  void Act(Ref<GameAction> step) override { ThrowAll(owner, {kTosses...}, step); }
};

/// A face that acts only if the test holds when its step runs.
template <bool (*kTest)(const Ability&), class Base>
class When final : public Base {
  void Act(Ref<GameAction> step) override {
    if (kTest(*this)) Base::Act(step);
  }
};

}  // namespace pebblor
