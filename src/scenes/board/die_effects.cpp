/*
 * Stores builders for the board's particle effects and signs under the names in die_effects. The
 * plain effects pair one of three shared settings (a flash, an inward swirl, a drifting cloud)
 * with a glyph and a colour, while the signs that stay in place take theirs from Steady.
 * RegisterDieEffects hands over the builders, and an effect's objects come into being when its
 * builder is called with a parent. OverheadSign is what keeps the regalia over a body that moves
 * apart from the die it hangs on.
 */
#include "scenes/board/die_effects.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/kind_markers.h"
#include "runlogic/content/dice/die_keys.h"
#include "scenes/asset_catalog.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using Parent = Ref<Transform>;

// One burst of nine. With worldSpace the glyphs already thrown stay on their own paths when the
// object that threw them moves on or turns.
const ParticleSettings kFlash{.duration = 0.1f,
                              .burst = 9,
                              .radius = 0.02f,
                              .lifetime = {0.35f, 0.6f},
                              .speed = {0.15f, 0.3f},
                              .size = {0.03f, 0.045f},
                              .spin = {-180, 180},
                              .drag = 2,
                              .worldSpace = true};

const ParticleSettings kSwirl{.duration = 0.5f,
                              .rate = 50,
                              .shape = EmitterShape::Ring,
                              .radius = 0.16f,
                              .lifetime = 0.5f,
                              .speed = -0.3f,
                              .size = {0.03f, 0.05f},
                              .spin = 360,
                              .endSize = 0.3f};

const ParticleSettings kCloud{.loop = true,
                              .rate = 24,
                              .shape = EmitterShape::Cone,
                              .radius = 0.07f,
                              .lifetime = 0.8f,
                              .speed = 0.25f,
                              .size = {0.05f, 0.08f},
                              .drag = 1.5f};

/// One glyph that stays where it is for as long as its object is active.
ParticleSettings Steady(float size) {
  // playOnAwake is set here and not in the three settings above, so a sign needs no call to start
  // it: making its object active is enough.
  return {
      .loop = true, .playOnAwake = true, .burst = 1, .lifetime = 1.3f, .size = size, .fadeIn = 0.15f, .fadeOut = 0.2f};
}

constexpr float kCellSignSize = 0.09f;
// Serves as the step between neighbours too, so the signs of a row stand edge to edge whatever the
// size.
constexpr float kItemSignSize = 0.045f;
constexpr float kSignHeight = 0.06f;

/// The sign at one place of a row of `count`, above a cell.
Ref<ParticleSystem> ItemSign(Parent parent, int index, int count, Glyph glyph, Color color) {
  const Ref<ParticleSystem> sign = GlyphParticles(parent, Steady(kItemSignSize), glyph, color);
  // Centres the row on the parent. A row of three stands at -0.045, 0 and 0.045; a row of four at
  // -0.0675, -0.0225, 0.0225 and 0.0675. The divisor has to be a float, or a row of an even count
  // would sit half a step off the middle.
  sign->GetTransform()->SetLocalPosition({(index - (count - 1) / 2.0f) * kItemSignSize, kSignHeight, 0});
  return sign;
}

/// The kind's system stays at the cell's origin, so the sign that is seen is its raised child.
Ref<ParticleSystem> BuildCellSign(Parent parent, Glyph glyph, Color color) {
  // This is the system the caller gets. Only the child below is lifted, so moving the root to a
  // cell puts the sign at the right height over it.
  const Ref<ParticleSystem> root = GlyphParticles(parent, {.loop = true}, glyph, color);
  GlyphParticles(root->GetTransform(), Steady(kCellSignSize), glyph, color)
      ->GetTransform()
      ->SetLocalPosition(kUp * kSignHeight);
  return root;
}

Ref<KindMarkerTrio> BuildOfferMarker(Parent parent) {
  const auto trio = GameObject::Create("Offer", parent)->AddComponent<KindMarkerTrio>();
  // NaturalColor must know each glyph passed in, since its result is dereferenced without a test.
  // The indices below run from 0 to 2, and the row is centred only while kCommonKinds has as many
  // entries.
  const auto sign = [trio](int index, Glyph glyph) {
    return ItemSign(trio->GetTransform(), index, std::ssize(kCommonKinds), glyph, *NaturalColor(glyph))
        ->GetGameObject();
  };
  trio->emberMarker = sign(0, Glyph::Ember);
  trio->dewMarker = sign(1, Glyph::Dew);
  trio->mossMarker = sign(2, Glyph::Moss);
  return trio;
}

Ref<KindParticleSet> BuildMemoryMarker(Parent parent) {
  const auto set = GameObject::Create("Memory", parent)->AddComponent<KindParticleSet>();
  // The palette keeps the order of this list, so a new colour belongs where its index is expected.
  // The sparkles themselves all start out cream.
  for (Glyph glyph : {Glyph::Ember, Glyph::Dew, Glyph::Moss, Glyph::Spark}) set->palette.Add(*NaturalColor(glyph));
  for (int i = 0; i < Cell::kCapacity; ++i) {
    set->particles.Add(ItemSign(set->GetTransform(), i, Cell::kCapacity, Glyph::Sparkle, theme::kCream));
  }
  return set;
}

// Three systems under one root: the burst is the one returned, and the swirl and a single large
// dot are its children, so that they go where it goes.
Ref<ParticleSystem> BuildAbsorb(Parent parent) {
  const Ref<ParticleSystem> flash = GlyphParticles(parent, kFlash, Glyph::Sparkle, theme::kCream);
  GlyphParticles(flash->GetTransform(), kSwirl, Glyph::Dot, theme::kCream);
  GlyphParticles(flash->GetTransform(),
                 {.duration = 0.1f, .burst = 1, .lifetime = 0.3f, .size = 0.25f, .endSize = 0.2f}, Glyph::Dot,
                 theme::kCream);
  return flash;
}

/// Hangs on a die, whose object never moves, and floats its sign over that die's body.
class OverheadSign final : public Component {
 public:
  // Done late in the frame, so that the sign takes the place the body has reached by then and does
  // not trail behind it.
  void LateUpdate() override {
    // The component has to hang somewhere under a Die, as the parent found is used without a test.
    // The die may have no body, though, and that test comes first in the line below because the
    // other two read the body.
    const Ref<DieActor> body = GetComponentInParent<Die>()->actor;
    const bool seen = body && body->IsActiveAndEnabled() && !body->stateFlags.IsHidden();
    sign->SetActive(seen);
    // Skipped while unseen, when there may be no body to ask for a position.
    if (seen) GetTransform()->SetPosition(body->effectPointB->Position());
  }

  // A child object and not the component's own: switching it off leaves the object that runs
  // LateUpdate active, so the sign can come back. It must be set before the first LateUpdate, as
  // BuildRegalia does.
  Ref<GameObject> sign;
};

Ref<OverheadSign> BuildRegalia(Parent parent) {
  const auto regalia = GameObject::Create("Regalia", parent)->AddComponent<OverheadSign>();
  regalia->sign =
      GlyphParticles(regalia->GetTransform(), Steady(kItemSignSize), Glyph::Crown, theme::kGold)->GetGameObject();
  return regalia;
}

// The lambda outlives this call, so it captures by value; that copies the settings themselves,
// although they came in by reference.
void RegisterParticles(std::string_view name, const ParticleSettings& settings, Glyph glyph, Color color) {
  RegisterPrefab(asset_keys::kEffect, name,
                 [=](Parent parent) { return GlyphParticles(parent, settings, glyph, color); });
}

void RegisterCellSign(std::string_view name, Glyph glyph, Color color) {
  RegisterPrefab(asset_keys::kEffect, name, [=](Parent parent) { return BuildCellSign(parent, glyph, color); });
}

}  // namespace

// The colours taken from NaturalColor in these calls are looked up once, now, and kept in the
// builders. The offer and memory markers look theirs up each time they are built.
void RegisterDieEffects() {
  using namespace die_effects;
  RegisterParticles(kBaton, kFlash, Glyph::Music, theme::kGold);
  RegisterParticles(kBrew, kFlash, Glyph::Potion, *NaturalColor(Glyph::Moss));
  RegisterParticles(kKnock, kFlash, Glyph::Burst, theme::kGold);
  RegisterParticles(kSnatch, kFlash, Glyph::Feather, theme::kMist);
  RegisterParticles(kLeapFlash, kFlash, Glyph::Sparkle, theme::kGold);
  RegisterParticles(kGust, kFlash, Glyph::Wind, theme::kMist);
  RegisterParticles(kWhirl, kSwirl, Glyph::Wind, theme::kMist);
  RegisterParticles(kVortex, kSwirl, Glyph::Spiral, theme::kMist);
  RegisterParticles(kRainCloud, kCloud, Glyph::Cloud, theme::kMist);
  RegisterParticles(kStormCloud, kCloud, Glyph::Cloud, theme::kTwilight);
  RegisterParticles(kBeam, kFlash, Glyph::Bolt, theme::kGold);
  RegisterParticles(kSnap, kFlash, Glyph::Sword, theme::kMist);
  RegisterParticles(kCharge, kSwirl, Glyph::Bolt, theme::kGold);
  RegisterParticles(kRoar, kFlash, Glyph::Exclaim, *NaturalColor(Glyph::Ember));
  RegisterParticles(kTremor, kSwirl, Glyph::Mountain, theme::kMist);
  RegisterParticles(kMetamorphosis, kFlash, Glyph::Gem, theme::kGold);
  RegisterParticles(kTarSpray, kFlash, Glyph::Tar, *NaturalColor(Glyph::Tar));
  RegisterParticles(kGulp, kSwirl, Glyph::Dot, *NaturalColor(Glyph::Tar));
  RegisterParticles(kFlare, kFlash, Glyph::Sun, theme::kCream);
  RegisterParticles(kBurst, kFlash, Glyph::Flower, theme::kGold);
  RegisterParticles(kBlast, kFlash, Glyph::Burst, *NaturalColor(Glyph::Ember));
  RegisterParticles(kFrost, kFlash, Glyph::Snow, *NaturalColor(Glyph::Dew));
  RegisterParticles(kFizz, kFlash, Glyph::Ring, *NaturalColor(Glyph::Moss));
  RegisterParticles(kShield, kFlash, Glyph::Shield, theme::kCream);
  RegisterParticles(kGlitter, kFlash, Glyph::Spark, theme::kGold);
  RegisterParticles(kCrush, kFlash, Glyph::Heart, *NaturalColor(Glyph::Ember));
  RegisterParticles(kRecharge, kSwirl, Glyph::Sparkle, theme::kGold);
  RegisterParticles(kDust, kFlash, Glyph::Cloud, theme::kMist);
  RegisterParticles(kDab, kFlash, Glyph::Dot, theme::kCream);
  // These two stay on a cell until they are removed or switched off, unlike the bursts above.
  RegisterCellSign(kFootprint, Glyph::Ban, theme::kTwilight);
  RegisterCellSign(kEchoMark, Glyph::Target, theme::kGold);
  // These builders are passed as they are, since each puts together more than a single system from
  // shared settings.
  RegisterPrefab(asset_keys::kEffect, kOfferMarker, BuildOfferMarker);
  RegisterPrefab(asset_keys::kEffect, kMemoryMarker, BuildMemoryMarker);
  RegisterPrefab(asset_keys::kEffect, kAbsorb, BuildAbsorb);
  RegisterPrefab(asset_keys::kEffect, kRegalia, BuildRegalia);
}

}  // namespace pebblor
