#pragma once

#include "engine/core/list.h"
#include "scenes/run/figure_parts.h"

// How the dealers look. Each model is about 1 high and stands on its parent's origin.

namespace pebblor::figure {

/// A moth with a very large rucksack.
void Pedlar(Part root);
/// A horned beetle with a twig for a sword.
void Duellist(Part root);
/// A toad in a tall hat, with three cups.
void Juggler(Part root);
/// Gives each firefly's own joint.
List<Part> Fireflies(Part root);
/// A pale ghost.
void Echo(Part root);
/// A mole with goggles and a hammer.
void Smith(Part root);
/// An owl under a starry hat.
void Stargazer(Part root);
/// A boulder asleep beside a chest. Gives its waking face, which covers the sleeping one.
Part Guardian(Part root);
/// Someone in a hood.
void Stranger(Part root);

}  // namespace pebblor::figure
