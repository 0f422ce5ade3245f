/*
 * Switches scene objects on and off to match a list of kinds, particle systems by list position
 * and markers by kind.
 */
#include "runlogic/content/abilities/kind_markers.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"

namespace pebblor {

void KindParticleSet::HideAll() {
  for (Ref<ParticleSystem> system : particles) system->GetGameObject()->SetActive(false);
}

void KindParticleSet::Show(const List<StatusKind>& kinds) {
  // Without this, a shorter list would leave later systems showing.
  HideAll();
  for (int i = 0; i < kinds.Count(); ++i) {
    // A kind of value 1 takes palette[0].
    const int shade = static_cast<int>(kinds[i]) - 1;
    if (!palette.HasIndex(shade)) continue;
    particles[i]->SetStartColor(palette[shade]);
    particles[i]->GetGameObject()->SetActive(true);
  }
}

// An empty list hides all three, which HideAll relies on.
void KindMarkerTrio::Show(const List<StatusKind>& kinds) {
  emberMarker->SetActive(kinds.Contains(StatusKind::Ember));
  dewMarker->SetActive(kinds.Contains(StatusKind::Dew));
  mossMarker->SetActive(kinds.Contains(StatusKind::Moss));
}

}  // namespace pebblor
