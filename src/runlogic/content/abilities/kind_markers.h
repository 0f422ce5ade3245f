#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class ParticleSystem;

/// Shows a list of item kinds, each as a particle system in the kind's colour.
class KindParticleSet : public Component {
 public:
  void HideAll();
  void Clear() { HideAll(); }
  /// A kind without a colour leaves its place hidden.
  void Show(const List<StatusKind>& kinds);

  List<Color> palette;  ///< From Ember on.
  List<Ref<ParticleSystem>> particles;
};

/// Shows which of the three common kinds a list holds.
class KindMarkerTrio : public Component {
 public:
  void HideAll() { Show({}); }
  void Clear() { HideAll(); }
  void Show(const List<StatusKind>& kinds);

  Ref<GameObject> emberMarker;
  Ref<GameObject> dewMarker;
  Ref<GameObject> mossMarker;
};

}  // namespace pebblor
