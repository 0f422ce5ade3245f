#pragma once

namespace pebblor {

/// A dealer is about this high. It stands on its origin and looks along -Z.
inline constexpr float kDealerHeight = 0.4f;

/// Files a prefab under each of the `dealer_keys`.
void RegisterDealerPrefabs();

/// A scene that shows the dealers and the HUD's side figure.
void BuildFigureShowcase();

}  // namespace pebblor
