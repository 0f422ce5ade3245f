/*
 * Forwards a clip, picked by its place in the list or by a sound name, to the shared AudioManager
 * on this object's channel.
 */
#include "runlogic/presentation/audio/sound_player.h"

#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"

namespace pebblor {

void SoundPlayer::PlayClip(int index) { AudioManager::Instance()->PlaySound(channel, clips[index]); }

void SoundPlayer::PlayNamed(std::string_view name) {
  AudioManager::Instance()->PlaySound(channel, AssetLibrary::Instance()->GetRandomSound(name));
}

}  // namespace pebblor
