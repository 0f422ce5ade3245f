/*
 * Carries out the developers' cheats by passing typed names, ids and amounts to the run's managers
 * and inventories. Start reads the camera's field of view and then hides the panel, which Open and
 * Close show and put away. The pages share three fields: `currentPage` says which one is visible,
 * while `effectKind` and `commandMode` decide what OnCellClicked does with a cell. ShowPage clears
 * the command mode, so the methods that select a page set their mode after calling it. Adding or
 * removing a die acts on the running fight's board for special dice, and on the inventory
 * otherwise.
 */
#include "runlogic/ui/developer/developer_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/developer/log_uploader.h"

namespace pebblor {
namespace {

constexpr int kTopDice = 6;

// A field that is not set reads as empty text, so the callers need no check of their own.
std::string TextOf(const Ref<InputField>& field) { return field ? field->GetText() : std::string(); }

void Clear(const Ref<InputField>& field) {
  if (field) field->SetText({});
}

}  // namespace

void DeveloperPanel::Start() {
  InputManager::Instance()->AddListener(this);
  cameraRig = FindObjectOfType<CameraRig>();
  if (cameraRig) fieldOfView = cameraRig->GetFieldOfView();
  // Set without notifying, so that showing the camera's value does not count as the developer
  // moving the slider.
  if (fieldOfViewSlider) fieldOfViewSlider->SetValueWithoutNotify(fieldOfView);
  ShowFieldOfView();
  GetGameObject()->SetActive(false);
  if (extraObject) extraObject->SetActive(false);
}

void DeveloperPanel::ShowFieldOfView() {
  // Rounded for display only: 59.6 reads as 60, while `fieldOfView` keeps the fraction.
  if (fieldOfViewLabel) fieldOfViewLabel->SetText(fmt::format("{}{:.0f}", kFieldOfViewPrefix, fieldOfView));
}

void DeveloperPanel::Open() {
  // Start left the object inactive, so it is switched on before the animator is told to open it.
  GetGameObject()->SetActive(true);
  if (animator) animator->SetBool(kOpenParameter, true);
  ResetPages();
  Clear(dieNameInput);
}

// With an animator only the flag is cleared here, and the object stays active; without one it is
// switched off at once. The settings are saved either way, which is when a field of view chosen
// with the slider gets stored.
void DeveloperPanel::Close() {
  if (animator) {
    animator->SetBool(kOpenParameter, false);
  } else {
    GetGameObject()->SetActive(false);
  }
  DisplaySettings::Instance()->SaveSettings();
}

// Leaves no page chosen and neither mode on, so a click on a cell does nothing until a page is
// selected.
void DeveloperPanel::ResetPages() {
  effectKind = 0;
  currentPage = -1;
  commandMode = false;
  for (const auto& page : pages) page->SetActive(false);
}

// A toggle that is not set counts as off.
void DeveloperPanel::OnToggleA() { GameManager::Instance()->chooseThrownFaces = toggleA && toggleA->IsOn(); }

void DeveloperPanel::OnToggleB() { GameManager::Instance()->dialoguesDisabled = toggleB && toggleB->IsOn(); }

void DeveloperPanel::OnFieldOfView() {
  fieldOfView = fieldOfViewSlider->Value();
  DisplaySettings::Instance()->SetFieldOfView(fieldOfView);
  ShowFieldOfView();
}

void DeveloperPanel::StartEncounter() { RunManager::Instance()->StartEncounterById(TextOf(encounterIdInput), 1); }

void DeveloperPanel::AddCoins(int amount) { RunManager::Instance()->AddCoins(amount); }

void DeveloperPanel::SpendCoins(int amount) { RunManager::Instance()->SpendCoins(amount); }

void DeveloperPanel::AddMetaPoint() { RunManager::Instance()->AddMetaPoints(1); }

void DeveloperPanel::WinRun() { RunManager::Instance()->EndRun(true); }

// The name must be in the catalogue, and a die of that name in the inventory; otherwise nothing is
// upgraded. The field is emptied in each case.
void DeveloperPanel::UpgradeDie(int level) {
  const std::string name = TextOf(upgradeInput);
  if (DieCatalogue::GetByName(name)) {
    if (const auto die = DiceInventory::Instance()->FindByDefinitionName(name)) die->ApplyUpgrade(level);
  }
  Clear(upgradeInput);
}

Ref<Board> DeveloperPanel::EncounterBoard() {
  // The board of the fight that runs, whichever the panel was given; none outside a fight, and none is made for it.
  return EncounterController::HasInstance() ? EncounterController::Instance()->board : nullptr;
}

// A special die goes onto the board while a fight runs. Outside a fight, it goes to the inventory
// like an ordinary one. A name the catalogue lacks adds nothing.
void DeveloperPanel::AddDie() {
  const std::string name = TextOf(dieNameInput);
  if (const auto definition = DieCatalogue::GetByName(name)) {
    const Ref<Board> fightBoard = EncounterBoard();
    if (definition->isSpecial && fightBoard) {
      fightBoard->SpawnDice(name, 1, fightBoard->cells, nullptr);
    } else {
      DiceInventory::Instance()->AddDieByName(name);
    }
  }
  Clear(dieNameInput);
}

// Chooses between board and inventory by the same test as AddDie; the two must stay alike, or a
// die added in a fight would be looked for in the wrong place.
void DeveloperPanel::RemoveDie() {
  const std::string name = TextOf(dieNameInput);
  if (const auto definition = DieCatalogue::GetByName(name)) {
    const Ref<Board> fightBoard = EncounterBoard();
    if (definition->isSpecial && fightBoard) {
      fightBoard->RemoveDiceNamed(name);
    } else {
      DiceInventory::Instance()->RemoveDieByName(name);
    }
  }
  Clear(dieNameInput);
}

// Goes straight to the inventory, without AddDie's catalogue lookup or its branch for the board.
void DeveloperPanel::AddDieByName(const std::string& name) { DiceInventory::Instance()->AddDieByName(name); }

void DeveloperPanel::RemoveDieByName(const std::string& name) { DiceInventory::Instance()->RemoveDieByName(name); }

// Does nothing unless the owner is found in the inventory. Both fields keep their text, so the
// same gear can be given again.
void DeveloperPanel::GiveGear() {
  if (const auto die = DiceInventory::Instance()->FindByDefinitionName(TextOf(gearOwnerInput))) {
    GearInventory::Instance()->AddGearToDie(TextOf(gearNameInput), die);
  }
}

void DeveloperPanel::AddRelic() { RelicInventory::Instance()->Add(TextOf(relicIdInput)); }

void DeveloperPanel::RemoveRelic() { RelicInventory::Instance()->RemoveById(TextOf(relicIdInput)); }

void DeveloperPanel::AddConsumable() { ConsumableInventory::Instance()->AddById(TextOf(consumableIdInput)); }

void DeveloperPanel::RandomLoadout() { DiceInventory::Instance()->RandomizeLoadout(); }

void DeveloperPanel::SkipTutorial() {
  // Checked first, so that no tutorial is asked for where none runs.
  if (RunTutorial::HasInstance()) RunTutorial::Instance()->Skip();
}

void DeveloperPanel::TestSpeech() { DialogueManager::Instance()->Enqueue(New<SpeechRequest>(kTestSpeech)); }

void DeveloperPanel::TestFixedDie(int operation) {
  // The cast gives null when no such die is owned, and the test then ends without effect. So does
  // an operation other than 0, 1 or 2.
  const auto die = DiceInventory::Instance()->FindByDefinitionName(kFixedDieName).As<DieKind002>();
  if (!die) return;
  if (operation == 0) die->FillFacesWithFixedFace();
  if (operation == 1) die->FillFacesWithSecondFace();
  if (operation == 2) die->FillFacesWithThirdFace();
}

// The upload runs as a coroutine of its own. The list of best dice does not depend on its outcome,
// and is left out when the save or its statistics are missing.
void DeveloperPanel::UploadLog() {
  StartCoroutine(LogUploader::Upload());
  const auto save = GameManager::Instance()->currentSave;
  if (!save || !save->dieStatistics) return;
  const auto best = save->dieStatistics->TopDice(kTopDice);
  for (int i = 0; i < best.Count(); ++i) Log::Info("Best die {}: {}", i + 1, best[i]->name);
}

// An index outside the list hides the current page and shows none. It is still stored, which is
// why the old index is checked before it is used.
void DeveloperPanel::ShowPage(int index) {
  if (currentPage >= 0 && currentPage < pages.Count()) pages[currentPage]->SetActive(false);
  currentPage = index;
  if (index >= 0 && index < pages.Count()) pages[index]->SetActive(true);
  commandMode = false;
}

void DeveloperPanel::SelectEffectPage(int index) {
  // Choosing the page already shown changes nothing, the click mode included.
  if (index == currentPage) return;
  ShowPage(index);
  // Zero means no effect, so the kinds start at one: page 0 queues the StatusKind of value 1, page
  // 1 that of value 2.
  effectKind = index + 1;
}

void DeveloperPanel::SelectCommandPage(int index) {
  if (index == currentPage) return;
  ShowPage(index);
  effectKind = 0;
  // Must come after ShowPage, which has just cleared it.
  commandMode = true;
}

// The index is a position in `board->cells`, and one outside it is ignored. An effect kind takes
// precedence over the command mode; with neither, the click has no effect.
void DeveloperPanel::OnCellClicked(int index) {
  if (!board || index < 0 || index >= board->cells.Count()) return;
  const auto cell = board->cells[index];
  if (effectKind > 0) {
    board->QueueEffects(cell, static_cast<StatusKind>(effectKind), 1, nullptr);
  } else if (commandMode) {
    const auto die = cell->OccupantDie();
    if (!die) return;
    die->QueueDieCommand(nullptr);
    // The command is only queued by the line above, so the queue is told to run its next action.
    ActionQueue::Instance()->RunNext();
  }
}

}  // namespace pebblor
