/*
 * Sets up a scene that shows the board, its items and its dice in many states side by side.
 * BuildBoardShowcase makes the camera, the light and one component, whose coroutine waits for the
 * data and then fills the board. The items go on first, then the dice, the keepsake and the board
 * objects. The dice come from NextDie, which steps through the catalogue with a counter, so the
 * order of its calls decides which die stands where.
 */
#include "scenes/board/board_showcase.h"

#include "engine/graphics/camera.h"
#include "engine/scene/prefab.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/props/die_preview_model.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "scenes/asset_catalog.h"
#include "scenes/board/board_art.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

/// Beside the board, where a run puts it.
constexpr Vec3 kKeepsakePlace{-0.66f, 0, -0.44f};

class BoardShowcase final : public Component {
  void Start() override { StartCoroutine(LoadAndShow()); }

  Routine LoadAndShow() {
    // The catalogue, the item tables and the prefabs are all read further down, so nothing is
    // built before this wait is over.
    co_yield ReloadDataAndAwaitAssets();

    board = BuildBoard();
    // This also sets the board's lineup, which ShowDice needs for its slots.
    BuildLineup(board);
    board->Init({}, {});
    ShowItems();
    ShowDice();
  }

  void ShowItems() {
    using enum StatusKind;
    for (StatusKind kind : {Ember, Dew, Moss, Spark}) board->cells[0]->AddItem(kind);
    // The same kinds lie on three cells for comparison: persistent on cell 1, with a timer on cell
    // 2 and plain on cell 4.
    for (StatusKind kind : kCommonKinds) {
      board->cells[1]->AddItem(kind)->MakePersistent();
      // The kind's enum value serves as the timer, so the kinds show different numbers.
      board->cells[2]->AddItem(kind)->SetTimer(static_cast<int>(kind));
      board->cells[4]->AddItem(kind);
    }
    board->cells[5]->AddItem(Tar)->Reserve();
    board->cells[5]->AddItem(Ash)->MarkSpent();
    board->ShowMarks({board->cells[3]});
    board->ShowAltMarks({board->cells[6]});
    board->cells[7]->SetPointerParticles(true);
  }

  void ShowDice() {
    constexpr int kInLineup = 6;
    const Ref<Die> speaker = NextDie(board->cells[0]->standPoint);
    speaker->SayText("Two [ember] for you!");
    NextDie(board->cells[2]->standPoint)->actor->SetBadgeState(true);
    const Ref<Die> sealed = NextDie(board->cells[5]->standPoint);
    // The cover goes on the face that NextDie has just turned up, so the sealed look is in view.
    sealed->actor->ShowSealedMarkers({sealed->GetFaceNumber()});
    const Ref<Die> forced = NextDie(board->cells[4]->standPoint);
    forced->SetForcedFace(forced->GetCurrentFace());
    forced->actor->SetLevelTint(true);
    // Only the second die of the lineup is lifted, so its neighbours show the difference.
    for (int i = 0; i < kInLineup; ++i) NextDie(board->lineup->slotTransforms[i])->actor->SetLifted(i == 1);
    const Ref<DieActor> preview = NextDie(board->cells[6]->standPoint)->actor;
    preview->GetGameObject()->AddComponent<DiePreviewModel>()->model = preview;
    ShowKeepsake();
    ShowBoardObjects();
  }

  /// Three contraptions: one stands beside the die on the first cell, and the free spots show as when one is in hand.
  void ShowBoardObjects() {
    for (const char* key : {"Boomerang", "Top", "Bellows"}) board->AddReactiveObject(ConsumablePoolTable::Get(key));
    // The object is placed before the free spots are shown, because it takes up the spot beside
    // the first cell's die.
    board->reactiveObjects[0]->PlaceOn({board->FootprintTileOf(board->cells[0])});
    board->ShowFreeFootprints(true);
  }

  /// The sign that stands beside the board once everything is unlocked; a click turns it.
  void ShowKeepsake() {
    const Ref<Transform> place = GameObject::Create("Keepsake place", board->GetTransform())->GetTransform();
    // The place is a child of the board, so this is measured from the board's middle.
    place->SetLocalPosition(kKeepsakePlace);
    const Ref<SpriteCycleProp> keepsake =
        Instantiate<SpriteCycleProp>(AssetLibrary::Instance()->GetFixedPrefabA(), place);
    keepsake->Setup();
    keepsake->Begin();
  }

  /// The catalogue's dice in turn, as plain dice: only their looks are wanted.
  Ref<Die> NextDie(Ref<Transform> place) {
    const List<Ref<DieDefinition>>& definitions = DieCatalogue::definitions.Rows();
    const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
    // The counter wraps round at the end of the catalogue: with five definitions, the sixth call
    // takes index 0 again. The catalogue must hold at least one row.
    die->Bind({.definition = definitions[diceShown++ % definitions.Count()]});
    const Ref<DieActor> actor = die->SpawnActor();
    actor->Setup();
    actor->SetPosition(place->Position(), false);
    // The actor reports the face as a number that starts at 1, while the die keeps an index that
    // starts at 0, so face 4 becomes index 3. Without this the die's own state would not match the
    // face on show.
    die->currentFaceIndex = actor->ShowRandomFace() - 1;
    return die;
  }

  Ref<Board> board;
  // Kept across all calls of NextDie, so the cells and the lineup draw from one running sequence.
  int diceShown = 0;
};

}  // namespace

void BuildBoardShowcase() {
  AimAtBoard(BuildCamera()->GetTransform());
  BuildSun();
  GameObject::Create("Board showcase")->AddComponent<BoardShowcase>();
}

}  // namespace pebblor
