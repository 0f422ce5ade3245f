/*
 * Colours the body and faces of a tutorial die and runs its pick-me-up hint. ApplyTints works from
 * the die's trait and active faces, so it has to be called again when those change. Picking the
 * body up hides the hint and fires the one-time callback, which is what ends the armed state.
 */
#include "runlogic/rules/tutorial/tinted_die_actor.h"

#include "engine/core/random.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

/// The body of a die that has a trait.
constexpr std::string_view kTraitColor = "#FFE9B8";

struct FaceTint {
  std::string_view face;
  std::string_view color;
};

constexpr FaceTint kFaceTints[] = {
    {"plain-ember", "#FFD2C4"},
    {"plain-moss", "#D2F2C8"},
    {"plain-dew", "#C8E4FF"},
};

// The last argument varies by up to 5 percent either way, so repeats of one clip do not sound
// identical.
void PlayClipSound(std::string_view name) { PlayEffect(name, 1.0f, Random::Range(0.95f, 1.05f)); }

}  // namespace

// A face without an entry in the table adds no colour. Faces plain-ember, another kind and
// plain-dew thus give two tints, in face order, not three.
void TintedDieActor::ApplyTints() {
  bodyRenderer->GetMaterial()->SetMainColor(die->trait ? GameUtils::ParseHtmlColor(kTraitColor) : Color::kWhite);
  List<Color> tints;
  for (const Ref<DieFace> face : die->activeFaces) {
    for (const FaceTint& tint : kFaceTints) {
      if (face->id == tint.face) tints.Add(GameUtils::ParseHtmlColor(tint.color));
    }
  }
  faceQuads->SetTints(tints);
}

void TintedDieActor::SetLifted(bool value) {
  DieActor::SetLifted(value);
  if (value) {
    SetHintVisible(false);
    // The callback is emptied before it is called, so IsArmed is already false while it runs, and
    // a new callback set from inside it is kept.
    std::exchange(onSelectedOnce, nullptr)();
  }
  faceQuads->SetFloat(property::kRim, value ? 1.0f : 0.0f);
}

void TintedDieActor::SetVisible(bool visible) {
  bodyCollider->SetEnabled(visible);
  extraVisualA->SetActive(visible);
  extraVisualB->SetActive(visible);
  faceQuads->SetRenderersEnabled(visible);
}

void TintedDieActor::SetHintVisible(bool visible) { hintObject->SetActive(visible); }

// Without a hint object the answer is simply false.
bool TintedDieActor::IsHintVisible() const { return hintObject && hintObject->ActiveSelf(); }

void TintedDieActor::PlaySoundA() { PlayClipSound(sounds::kHop); }

void TintedDieActor::PlaySoundB() { PlayClipSound(sounds::kLanding); }

void TintedDieActor::PlaySoundC() { PlayClipSound(sounds::kTap); }

}  // namespace pebblor
