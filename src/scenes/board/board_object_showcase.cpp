#include "scenes/board/board_object_showcase.h"

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "scenes/run/showcase_runs.h"

namespace pebblor {
namespace {

constexpr int kShowcaseSeed = 5;

/// The cells that hold items in the item showcase: a heap for the gatherer, and a row for the chute to slide.
constexpr int kHeapCell = 1;
constexpr int kRowStart = 4;

struct Bench {
  List<std::string> keys;
  bool withItems = false;
};

/// Starts a fight without goals or a turn limit, then hands the board the contraptions of its bench.
class BoardObjectShowcase final : public Component {
 public:
  void Start() override { StartCoroutine(Enter()); }

  Routine Enter() {
    co_yield AssetLibrary::Instance()->WaitUntilLoaded();
    PrepareShowcaseRun(kShowcaseSeed);
    const auto encounter = New<EncounterDefinition>();
    encounter->id = encounter->title = "Contraptions";
    encounter->challengeSlots = {{}, {}, {}};
    // Collected before the fight, as between a run's fights: the fight's start stands them at their places.
    for (const std::string& key : bench.keys) ConsumableInventory::Instance()->AddPoolEntryById(key);
    EncounterController::Instance()->StartDefinition(encounter, false);
    if (bench.withItems) LayItems();
  }

  /// Two items on a cell of the upper row, and one on each of the first three cells of the lower row, whose chute
  /// slides them toward its far end.
  void LayItems() {
    const Ref<Board> board = FindObjectOfType<BoardPointerController>()->board;
    board->cells[kHeapCell]->AddItem(StatusKind::Ember);
    board->cells[kHeapCell]->AddItem(StatusKind::Dew);
    board->cells[kRowStart]->AddItem(StatusKind::Moss);
    board->cells[kRowStart + 1]->AddItem(StatusKind::Spark);
    board->cells[kRowStart + 2]->AddItem(StatusKind::Ember);
  }

  Bench bench;
};

void BuildBoardObjectShowcase(const Bench& bench) {
  BuildShowcaseRunScene();
  GameObject::Create("Board object showcase")->AddComponent<BoardObjectShowcase>()->bench = bench;
}

}  // namespace

void RegisterBoardObjectShowcases() {
  Scenes::Register("board-objects",
                   Unowned([] { BuildBoardObjectShowcase({.keys = {"Boomerang", "Top", "Bellows"}}); }));
  Scenes::Register("board-objects-items",
                   Unowned([] { BuildBoardObjectShowcase({.keys = {"Lodestone", "Chute"}, .withItems = true}); }));
}

}  // namespace pebblor
