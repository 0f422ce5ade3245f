#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

/// The names that the sprite showcases share with their shaders. A shader is named "Sprite/<mode>/<category>/<effect>".
namespace pebblor::sprite_shaders {

inline constexpr std::string_view kFamily = "Sprite/";
inline constexpr std::string_view kStandardPrefix = "Sprite/Standard/";
/// The category of the two shaders that can do every effect, by keyword.
inline constexpr std::string_view kMixed = "Mixed";
inline constexpr std::string_view kStandardMixed = "Sprite/Standard/Mixed/All";
inline constexpr std::string_view kLitMixed = "Sprite/Lit/Mixed/All";
inline constexpr std::string_view kBend = "Sprite/Standard/Motion/Bend";

/// A property that switches an effect on is this and the effect's name.
inline constexpr std::string_view kTogglePrefix = "enable";
inline std::string KeywordOf(std::string_view toggleProperty) { return ToUpper(toggleProperty) + "_ON"; }

}  // namespace pebblor::sprite_shaders
