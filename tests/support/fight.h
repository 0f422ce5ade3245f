#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "support/engine_test.h"

namespace pebblor {

class LoadedLuck;
class Relic;
class StatusEffect;

inline void PrintTo(StatusKind kind, std::ostream* out) { *out << StatusKindName(kind); }

/// A fight on the real board, with the real tables, prefabs and managers, in an encounter that has no goals. The run
/// has no map, an empty party and `kCoins` coins. The cells are
///
///     0 1 2 3
///     4 5 6 7
///
///     TEST_F(Fight, AFifthItemBouncesOff) {
///       Give(cell(1), {Ember, Ember, Dew, Moss});
///       Throw(DieShowing("PlainDew"), cell(1));
///       EXPECT_THAT(Items(cell(1)), ElementsAre(Ember, Ember, Dew, Moss));
///     }
///
/// Whatever plays returns when the queue is idle again, and fails the test if it never is. For a table of cases,
/// derive from this and from `testing::WithParamInterface`, or call `Restart` between the cases.
class Fight : public testing::Test {
 public:
  using enum StatusKind;
  using Kinds = List<StatusKind>;

  static constexpr int kCoins = 100;

  /// The table's face with this ability key; where there is none, a face made up for the ability.
  static Ref<DieFace> Face(std::string_view abilityKey);

  // Dice. All but `Spawn` join the party, however large it is, and wait in the lineup.

  /// A die of the catalogue, after the upgrade of that number.
  Ref<Die> Join(std::string_view dieName, int level = 0);
  /// A die without a trait that has this ability on every face.
  Ref<Die> DieShowing(std::string_view abilityKey) { return DieWithFaces({abilityKey}); }
  /// The same with these faces, repeated as often as it takes to make six.
  Ref<Die> DieWithFaces(const List<std::string_view>& abilityKeys) { return JoinAs<Die>(abilityKeys); }
  /// The same as a kind, which may be the test's own.
  template <class Kind>
  Ref<Kind> JoinAs(const List<std::string_view>& abilityKeys = {DieFace::kSpecialKeyA}) {
    const Ref<Kind> die = GameObject::Create("Test die")->AddComponent<Kind>();
    BindAndEnlist(die, abilityKeys);
    return die;
  }
  /// Stands a die of the catalogue on a cell without a roll, as an encounter does. It is not of the party.
  Ref<Die> Spawn(std::string_view dieName, Ref<Cell> target);
  /// Stands a die of the party on a cell as if it had been thrown, but nothing is rolled and nothing reacts.
  Ref<Die> Stand(Ref<Die> die, Ref<Cell> target);

  // Rules and items.

  Ref<Gear> Equip(Ref<Die> die, std::string_view gearKey);
  Ref<Relic> AddRelic(std::string_view relicKey);
  Ref<StatusEffect> AddStatus(std::string_view statusKey, int stacks = 1);
  /// Lays plain items on a cell, outside the queue, and gives them.
  List<Ref<CellItem>> Give(Ref<Cell> target, const Kinds& kinds);

  // Play.

  /// Throws the die as the player does, which also ends the round. It lands on `faceNumber` if that is given.
  void Throw(Ref<Die> die, Ref<Cell> target, int faceNumber = 0);
  /// The same without waiting, to look at what happens on the way. Follow it with `Settle`.
  void BeginThrow(Ref<Die> die, Ref<Cell> target, int faceNumber = 0);
  /// The coming rolls, of whichever die, land on these faces. Only the luck is bent: no rule sees a forced face, and
  /// the number holds only for a roll that may land on any of the six.
  void NextFaces(const List<int>& faceNumbers);
  void RunEffect(EffectCode code, const std::string& parameters = {});
  void EndTurn();
  /// Finishes the encounter without a result, as closing it does.
  void FinishEncounter();
  /// Finishes the running encounter, and starts this one or else another without goals.
  void StartEncounter(Ref<EncounterDefinition> definition = nullptr);
  /// Starts over with a new engine, as the next test would.
  void Restart();
  /// Runs frames until the queue is idle.
  void Settle();

  // What there is to see.

  Ref<Cell> cell(int index) const { return board->cells[index]; }
  /// The kinds on a cell, oldest first.
  static Kinds Items(Ref<Cell> target) { return target->GetItemKinds(true); }
  /// Every item of the board by its initial, with the cells apart and the rows divided: "EE . D . / . . . SM".
  std::string ItemMap() const;
  /// The index of the cell that a die stands on, or -1.
  static int PlaceOf(Ref<Die> die) { return die->cell ? die->cell->index : -1; }
  static int Coins();
  /// Every action of a kind that has been queued in this encounter, in running order.
  template <class Kind>
  static List<Ref<Kind>> Actions() {
    const auto found = AllActions().Where([](Ref<GameAction> action) { return action.Is<Kind>(); });
    return found.Map([](Ref<GameAction> action) { return action.As<Kind>(); });
  }

  Ref<Board> board;
  Ref<DiceLineup> lineup;
  Ref<EncounterController> encounter;

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  static List<Ref<GameAction>> AllActions();
  void BindAndEnlist(Ref<Die> die, const List<std::string_view>& abilityKeys);
  void Enlist(Ref<Die> die);

  Ref<LoadedLuck> luck;
};

}  // namespace pebblor
