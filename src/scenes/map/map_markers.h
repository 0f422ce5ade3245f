#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class MapDecoration;
class MapLinkMarker;
class RunMapNode;
class Transform;

/// What stands on the run map, each flat in its parent's XY plane.
Ref<RunMapNode> BuildMapNode(Ref<Transform> parent);
Ref<MapDecoration> BuildMapDecoration(Ref<Transform> parent);
Ref<MapLinkMarker> BuildMapLinkMarker(Ref<Transform> parent);

}  // namespace pebblor
