/*
 * Turns particle settings, glyphs and colours into prefabs filed under keys. What is registered is
 * a builder function, and the particles are made inside it each time it runs with a parent.
 * RegisterLoop passes its settings on untouched, while RegisterOneShot goes through OneShot, which
 * also starts the system and times its removal. The target marker and the cell links need further
 * components, so they have builders of their own.
 */
#include "scenes/rules/rule_markers.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/special_cell.h"
#include "runlogic/content/abilities/tinted_particle.h"
#include "runlogic/content/items/gear/gear_keys.h"
#include "runlogic/map/view/panel_adapter.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/tutorial/cell_link_evaluator.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using Parent = Ref<Transform>;

/// Small glyphs that keep drifting up from a cell. They show past a die that stands there.
const ParticleSettings kCellMark{.loop = true,
                                 .burst = 3,
                                 .rate = 9,
                                 .shape = EmitterShape::Cone,
                                 .radius = 0.08f,
                                 .coneAngle = 4,
                                 .lifetime = {0.9f, 1.3f},
                                 .speed = {0.04f, 0.07f},
                                 .size = {0.03f, 0.045f},
                                 .endSize = 0.6f};

/// Twinkles round a die or a prop.
const ParticleSettings kHalo{.loop = true,
                             .playOnAwake = true,
                             .rate = 10,
                             .shape = EmitterShape::Ring,
                             .radius = 0.07f,
                             .lifetime = 0.8f,
                             .speed = 0.02f,
                             .size = {0.02f, 0.035f},
                             .spin = {-90, 90},
                             .gravity = -0.15f};

// Serves the three one-shot bursts and the cheer burst alike, so a change here shows in all four.
const ParticleSettings kPuff{.duration = 0.1f,
                             .burst = 7,
                             .shape = EmitterShape::Cone,
                             .radius = 0.03f,
                             .coneAngle = 35,
                             .lifetime = {0.6f, 0.9f},
                             .speed = {0.15f, 0.25f},
                             .size = {0.035f, 0.05f},
                             .gravity = 0.3f};

/// The guided run's hint of where an item would go: a few glyphs that rise slowly and straight from the cell's middle,
/// so that they stay over the one cell that they hint at.
const ParticleSettings kLinkHint{.duration = 0.1f,
                                 .burst = 3,
                                 .shape = EmitterShape::Cone,
                                 .radius = 0.01f,
                                 .coneAngle = 8,
                                 .lifetime = {0.7f, 0.9f},
                                 .speed = {0.05f, 0.08f},
                                 .size = {0.04f, 0.05f}};

// A rate of 40 over 1.2 seconds lets out about 48 particles.
const ParticleSettings kShower{.duration = 1.2f,
                               .playOnAwake = true,
                               .rate = 40,
                               .radius = 0.06f,
                               .lifetime = {0.7f, 1.1f},
                               .speed = {0.1f, 0.35f},
                               .size = {0.025f, 0.045f},
                               .spin = {-180, 180},
                               .gravity = 0.4f};

/// Plays once; the end of its one clip, when the last particle has gone out, removes it.
Ref<ParticleSystem> OneShot(Parent parent, const ParticleSettings& settings, Glyph glyph) {
  // The result of NaturalColor is dereferenced at once, so a one-shot's glyph must have a natural
  // colour. Those registered below are Spark, Ember, Dew and Moss.
  const Ref<ParticleSystem> particles = GlyphParticles(parent, settings, glyph, *NaturalColor(glyph));
  // Set whatever the settings say, because nothing else in this builder starts the system, and the
  // clip that removes the object runs on regardless.
  particles->settings.playOnAwake = true;
  const Ref<GameObject> object = particles->GetGameObject();
  const auto destroyer = object->AddComponent<SelfDestroyer>();
  const auto lifetime = object->AddComponent<Animator>();
  // A particle may be born at the very end of the emission and then live for the longest lifetime,
  // so the clip lasts the sum of the two. kPuff takes 0.1 + 0.9 = 1 second and kShower 1.2 + 1.1 =
  // 2.3 seconds. A shorter clip would remove particles that are still in sight.
  lifetime->AddState(
      "Playing",
      AnimationClip(settings.duration + settings.lifetime.max).AtEnd({destroyer, &SelfDestroyer::DestroySelf}));
  return particles;
}

// The arrows themselves are made white, and the colours are given to the TintedParticle instead: a
// gradient from ember through dew at the half to moss, and a single colour beside it. The
// component sits on the particles' own object and needs the reference to them.
Ref<TintedParticle> BuildTargetMarker(Parent parent) {
  const Ref<ParticleSystem> particles = GlyphParticles(parent, kCellMark, Glyph::ArrowDown, Color::kWhite);
  const auto marker = particles->GetGameObject()->AddComponent<TintedParticle>();
  marker->particle = particles;
  marker->gradient.stops = {{0.0f, theme::kEmber}, {0.5f, theme::kDew}, {1.0f, theme::kMoss}};
  marker->colour = theme::kSpark;
  return marker;
}

// Makes one emitter for each cell of the board, each with three systems that differ in glyph and
// colour alone. The emitters join the list in the loop's order, so the entry at index i is the one
// made for i. Code that finds a cell's emitter by its index depends on that order.
Ref<CellLinkEvaluator> BuildCellLinks(Parent parent) {
  const auto evaluator = GameObject::Create("Cell links", parent)->AddComponent<CellLinkEvaluator>();
  for (int i = 0; i < Board::kCellCount; ++i) {
    const auto emitter = GameObject::Create("Emitter", evaluator->GetTransform())->AddComponent<CellParticleEmitter>();
    emitter->kind1System = GlyphParticles(emitter->GetTransform(), kLinkHint, Glyph::Ember, theme::kEmber);
    emitter->kind2System = GlyphParticles(emitter->GetTransform(), kLinkHint, Glyph::Dew, theme::kDew);
    emitter->kind3System = GlyphParticles(emitter->GetTransform(), kLinkHint, Glyph::Moss, theme::kMoss);
    evaluator->emitters.Add(emitter);
  }
  return evaluator;
}

// The lambda captures by value, so it holds its own copy of the settings although they came in by
// reference. The builder can therefore run long after this call has returned.
void RegisterLoop(const AssetFamily& family, std::string_view name, const ParticleSettings& settings, Glyph glyph,
                  Color color) {
  RegisterPrefab(family, name, [=](Parent parent) { return GlyphParticles(parent, settings, glyph, color); });
}

// Takes no colour, unlike RegisterLoop, because OneShot derives it from the glyph.
void RegisterOneShot(const AssetFamily& family, std::string_view name, const ParticleSettings& settings, Glyph glyph) {
  RegisterPrefab(family, name, [=](Parent parent) { return OneShot(parent, settings, glyph); });
}

}  // namespace

void RegisterRuleMarkers() {
  using namespace asset_keys;
  using namespace rule_prefabs;
  // These four move alike, so a player tells them apart by glyph and colour only.
  RegisterLoop(kRule, kBonusMarker, kCellMark, Glyph::Plus, theme::kGold);
  RegisterLoop(kRule, kKindSwapMarker, kCellMark, Glyph::Spark, theme::kSpark);
  RegisterLoop(kRule, kDangerMarker, kCellMark, Glyph::Seal, theme::kBad);
  RegisterLoop(kRule, kSafeMarker, kCellMark, Glyph::Shield, theme::kGood);
  RegisterPrefab(kRule, kTargetMarker, BuildTargetMarker);
  RegisterOneShot(kSceneObject, kSparkShower, kShower, Glyph::Spark);
  RegisterLoop(kEffect, kZonePass, kHalo, Glyph::Key, theme::kGold);
  // kPuff does not ask to loop, and RegisterLoop adds no SelfDestroyer, so this burst does not
  // remove itself as the one-shots do.
  RegisterLoop(kEffect, gear_prefab::kCheerBurst, kPuff, Glyph::Music, theme::kGold);

  // The two hints share glyph and motion; gold marks the die and cream the counter.
  RegisterLoop(kMarker, kDieHint, kHalo, Glyph::Sparkle, theme::kGold);
  RegisterLoop(kMarker, kCounterHint, kHalo, Glyph::Sparkle, theme::kCream);
  RegisterOneShot(kMarker, kEmberBurst, kPuff, Glyph::Ember);
  RegisterOneShot(kMarker, kDewBurst, kPuff, Glyph::Dew);
  RegisterOneShot(kMarker, kMossBurst, kPuff, Glyph::Moss);
  RegisterPrefab(kMarker, kCellLinks, BuildCellLinks);
}

}  // namespace pebblor
