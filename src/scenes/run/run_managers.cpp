/*
 * Puts the run's managers and its sounds into the scene as components on named objects.
 * BuildRunManagers comes first, because it makes the instances that later subscribers look for.
 * BuildRunSounds and BuildHomeMusic each add an object with its own audio sources, one for the run
 * itself and one for the home screen.
 */
#include "scenes/run/run_managers.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/encounter/ambient_sound_loop.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/run/behaviours/run_phase_music.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "scenes/audio/audio_setup.h"

namespace pebblor {
namespace {

/// Seconds between two sounds of the night.
constexpr float kShortestHush = 14;
constexpr float kLongestHush = 35;

/// Asking for an instance is what makes `HasInstance` true, and subscribers go by that.
template <class... Managers>
void AddManagers(Ref<GameObject> host) {
  ((host->AddComponent<Managers>(), Managers::Instance()), ...);
}

}  // namespace

// The managers are created in the order they are listed, each one added and then asked for its
// instance before the next. RunManager therefore comes before the rest, and the run's managers
// before those of the fight and the place scenes. The return value relies on the builder having
// run by then.
Ref<RunManager> BuildRunManagers(Ref<Transform> parent) {
  BuildThenWake(Unowned([parent] {
    AddManagers<RunManager, DiceInventory, GearInventory, RelicInventory, ConsumableInventory, EncounterRowPicker,
                GenerationHelper, UnlockManager, TipDirector, SteamAchievements>(GameObject::Create("Run", parent));
    AddManagers<ActionQueue, EncounterController, RunStatusList, AuxEventHub>(GameObject::Create("Fight", parent));
    AddManagers<BattleSceneController, SceneControllerA, SceneControllerB, SceneControllerC>(
        GameObject::Create("Place scenes", parent));
  }));
  return RunManager::Instance();
}

void BuildRunSounds(Ref<Transform> parent) {
  const Ref<GameObject> host = GameObject::Create("Run sounds", parent);
  // The right side of the assignment is evaluated first, so the host already has its music source
  // when RunPhaseMusic is added.
  host->AddComponent<RunPhaseMusic>()->source = AddMusicSource(host);

  const auto ambience = host->AddComponent<AmbientSoundLoop>();
  ambience->minDelay = kShortestHush;
  ambience->maxDelay = kLongestHush;
  ambience->clips = {SoundClip(sounds::kWind), SoundClip(sounds::kTwinkle)};
}

Ref<MusicCrossFader> BuildHomeMusic(Ref<Transform> parent) {
  const auto fader = GameObject::Create("Home music", parent)->AddComponent<MusicCrossFader>();
  fader->firstSource = AddMusicSource(fader->GetGameObject(), MusicClip(music::kHome));
  // The theme runs from waking at zero volume, so a fade only has to raise the volume and start
  // nothing. Without the zero it would be heard at once.
  fader->firstSource->playOnAwake = true;
  fader->firstSource->SetVolume(0);
  // Nothing asks for the second part, so it has no clip.
  fader->secondSource = AddMusicSource(fader->GetGameObject());
  return fader;
}

}  // namespace pebblor
