#pragma once

#include <string_view>

/// The rows from which the content picker fills a map.
namespace pebblor::content_keys {

/// What a node of an authored map holds unless its layer's pool says otherwise.
inline constexpr std::string_view kDefaultTemplate = "default";
/// The pool of the first layer of an authored opening map, and those of layers 1 to 8 of an authored onward map.
inline constexpr std::string_view kOpeningPool = "opening";
inline constexpr std::string_view kLayerPools[] = {"layer-1", "layer-2", "layer-3", "layer-4",
                                                   "layer-5", "layer-6", "layer-7", "layer-8"};

/// The character sets: met anywhere, met later, met on the onward map only, and met on an authored map.
inline constexpr std::string_view kSetA = "Common";
inline constexpr std::string_view kSetB = "Late";
inline constexpr std::string_view kSetC = "Onward";
inline constexpr std::string_view kSetD = "Authored";

}  // namespace pebblor::content_keys
