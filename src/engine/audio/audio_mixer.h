#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

/// The named levels, in decibels, that a family of mixer groups plays at. A level is 0 until it is set.
class AudioMixer : public Object {
 public:
  /// At or below this, minus infinity included, a group is silent.
  static constexpr float kSilence = -80;

  void SetFloat(std::string_view parameter, float decibels);
  float GetFloat(std::string_view parameter) const;

 private:
  OrderedMap<std::string, float> levels;
};

/// A bus that sources play into, and that plays into its parent.
class AudioMixerGroup : public Object {
 public:
  /// Without a parameter the group leaves the volume as it is.
  AudioMixerGroup(Ref<AudioMixer> mixer, std::string_view volumeParameter, Ref<AudioMixerGroup> parent = nullptr);

  Ref<AudioMixer> mixer;
  std::string volumeParameter;
  Ref<AudioMixerGroup> parent;

  /// The factor that this group and those above it apply.
  float Gain() const;
};

}  // namespace pebblor
