#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class RunMapView;
class Transform;
class MapNodeInfoPanel;
class PlaceUnlockPanel;
class UnlockGroupEntry;

namespace map_texts {

inline constexpr std::string_view kIdleHint = "MapIdleHint";
inline constexpr std::string_view kTravel = "MapTravel";
inline constexpr std::string_view kPlaceHolds = "MapPlaceHolds";

}  // namespace map_texts

/// The run map. It lies in the world parent's XY plane, 0.94 by 0.68 units, and reads from -Z; its panels go on the
/// canvas, at the right.
Ref<RunMapView> BuildRunMap(Ref<Transform> worldParent, Ref<Transform> canvasParent);

Ref<MapNodeInfoPanel> BuildMapNodeInfoPanel(Ref<Transform> parent);
Ref<PlaceUnlockPanel> BuildPlaceUnlockPanel(Ref<Transform> parent);
Ref<UnlockGroupEntry> BuildUnlockGroupEntry(Ref<Transform> parent);

/// The icons of the nodes' contents.
void RegisterMapAssets();

}  // namespace pebblor
