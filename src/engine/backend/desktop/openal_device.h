#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace pebblor {

/// Opens the system's sound output, for Audio::SetDevice. Gives null, and says so in the log, when there is none.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice();

}  // namespace pebblor
