#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/nav_direction.h"

namespace pebblor {

class UiButton;

using ArrowClickedHandler = Callback<void(NavDirection)>;

/// The arrows at the edges of the HUD, which lead to the neighbouring screens.
class NavArrows : public CachedBehaviour {
 public:
  void Init();
  void HideAll() { Show({}); }
  /// Shows these arrows and no others.
  void Show(const List<NavDirection>& directions);

  OrderedMap<NavDirection, Ref<UiButton>> arrows;
  ArrowClickedHandler onArrow;
};

}  // namespace pebblor
