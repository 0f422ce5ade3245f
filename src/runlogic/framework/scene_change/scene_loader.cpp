/*
 * Carries out the pending scene request as a chain of coroutines. BeginTransition clears leftovers
 * of the old scene and starts TransitionRoutine, which waits for PrepareRoutine and, only if that
 * ran to its end, for LoadRoutine. The table of needs decides by scene name what must be loaded
 * first and how the managers are set up. The routines read the request from SceneTransition, so it
 * has to be set before a transition begins. The loaded scene is held back until AllowActivation
 * has been called.
 */
#include "runlogic/framework/scene_change/scene_loader.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "runlogic/content/dice/moves/remembering_dice.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/transition_overlay.h"

namespace pebblor {
namespace {

/// How the managers are set up for a scene.
enum class SceneMode { Plain, Menu, Run, Presentation };

struct SceneNeeds {
  std::string_view scene;
  SceneMode mode = SceneMode::Plain;
  bool tables = true;
  bool assets = true;
};

// A scene needs a row here before it can be requested. Fields left out keep their defaults, so the
// perk shop is Plain and waits for both tables and assets.
constexpr SceneNeeds kSceneNeeds[] = {
    {.scene = scene_names::kMainMenu, .mode = SceneMode::Menu},
    {.scene = scene_names::kRun, .mode = SceneMode::Run},
    {.scene = scene_names::kTutorialFight, .mode = SceneMode::Presentation},
    {.scene = scene_names::kSceneTutorial, .mode = SceneMode::Presentation},
    {.scene = scene_names::kPerkShop},
    {.scene = scene_names::kStory, .tables = false},
    {.scene = scene_names::kRunSetup, .tables = false, .assets = false},
};

// An unknown name throws before PrepareRoutine has touched a manager. `prepared` then stays false,
// and TransitionRoutine ends without loading a scene.
SceneNeeds NeedsOf(const std::string& scene) {
  for (const SceneNeeds& needs : kSceneNeeds) {
    if (needs.scene == scene) return needs;
  }
  throw Error("The scene loader does not know the scene \"" + scene + "\"");
}

void RefreshManagers() {
  const auto game = GameManager::Instance();
  JsonLookupTable::Instance()->Load();
  ConfigAssetRegistry::Reload();
  if (game->currentSave) game->currentSave->AfterLoad();
  if (const auto settings = DisplaySettings::Instance()->settings) AudioManager::Instance()->ApplyVolumes(settings);
  game->ClearAllowedInputs();
}

// Plain and Menu return early and leave the run manager and the game's mode as they were.
void EnterMode(SceneMode mode) {
  if (mode != SceneMode::Run && mode != SceneMode::Presentation) return;
  // The scene brings a run manager of its own.
  RunManager::ClearInstance();
  if (mode == SceneMode::Presentation) {
    GameManager::Instance()->EnterPresentationMode();
  } else {
    GameManager::Instance()->EnterStandardMode();
    DieCatalogue::Validate();
  }
}

}  // namespace

void SceneLoader::BeginTransition(const SceneTransitionRequest& request) {
  SceneTransition::SetRequest(request);
  BeginTransition();
}

void SceneLoader::BeginTransition() {
  if (const auto input = FindObjectOfType<InputManager>()) input->ClearListeners();
  ResetRunStatics();
  // Reads the pending request, which is why the overload with a parameter stores its request
  // before it calls this one.
  loadingOverlay->SetUseAnimator(SceneTransition::Pending().showTips);
  CoroutineScheduler::RunCoroutine(TransitionRoutine());
}

void SceneLoader::ResetRunStatics() {
  DieKind084::ResetStatics();
  DieKind076::ResetStatics();
}

FloatCoroutine SceneLoader::TransitionRoutine() {
  Log::Debug("Preparing the scene {}", SceneTransition::Pending().sceneName);
  // Without this reset, a second transition on the same loader would still see the true of the
  // first and load its scene even if the preparation failed.
  prepared = false;
  co_yield CoroutineScheduler::WaitUntilDone(CoroutineScheduler::RunCoroutine(PrepareRoutine()));
  // A routine that throws releases its waiter too. The scheduler has logged the cause.
  if (!prepared) co_return;
  Log::Debug("The scene is prepared");
  co_yield CoroutineScheduler::WaitUntilDone(CoroutineScheduler::RunCoroutine(LoadRoutine()));
}

FloatCoroutine SceneLoader::PrepareRoutine() {
  const SceneNeeds needs = NeedsOf(SceneTransition::Pending().sceneName);
  const auto tables = GameDataRoot::Instance();
  const auto assets = AssetLibrary::Instance();
  RefreshManagers();
  EnterMode(needs.mode);

  // Both loads are started before the wait, so that neither has to wait for the other. What is
  // loaded already is not loaded again, and a scene that needs neither passes the loop without
  // losing a frame.
  if (needs.tables && !tables->IsLoaded()) tables->Reload();
  if (needs.assets && !assets->IsLoaded()) assets->BeginLoading();
  while ((needs.tables && !tables->IsLoaded()) || (needs.assets && !assets->IsLoaded())) {
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  // A version line worded before the tables were read is worded again in their language.
  if (needs.tables) GameManager::Instance()->WordVersionLabel();

  // Comes after the wait because the menu needs tables and assets, so both are loaded by the time
  // the save is reloaded.
  if (needs.mode == SceneMode::Menu) {
    GameManager::Instance()->ReloadCurrentSave();
    SteamAchievements::Instance()->CheckSaves();
  }
  // Must stay the last step: it tells TransitionRoutine that nothing above has thrown.
  prepared = true;
}

FloatCoroutine SceneLoader::LoadRoutine() {
  Log::Debug("Loading the scene {}", SceneTransition::Pending().sceneName);
  const Ref<SceneLoad> load = Scenes::LoadAsync(SceneTransition::Pending().sceneName);
  load->allowActivation = false;
  // If another scene is loaded meanwhile, this load is never done, but the loader goes with its scene.
  while (!load->IsDone() && IsAlive()) {
    // The exchange runs only once the progress suffices, and gives false only the first time, so
    // the overlay's transition is played once and not on every frame.
    if (load->Progress() >= SceneLoad::kReadyProgress && !std::exchange(readyNotified, true)) {
      loadingOverlay->PlayTransition();
    }
    // Asked anew on each pass, so the permission counts whether it comes before or after the load
    // is ready.
    if (allowActivation) load->allowActivation = true;
    Log::Debug("Scene load progress: {}", load->Progress());
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
}

}  // namespace pebblor
