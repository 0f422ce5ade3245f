#include "scenes/board/die_body.h"

#include "engine/animation/feedback_player.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/die/die.h"
#include "runlogic/presentation/effects/feedback_loop.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "scenes/art/glyphs.h"
#include "scenes/board/board_art.h"
#include "scenes/board/clear_of_the_cards.h"
#include "scenes/board/die_panels.h"
#include "scenes/board/pebble_model.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr float kMarkerLift = 0.001f;
constexpr int kMarkerOrder = 2;
/// The upgraded die's sign on its shadow, beside its front corner.
constexpr float kLevelSignSize = kDieSize * 0.42f;
constexpr Vec3 kLevelSignPlace{kDieSize * 0.62f, -kDieSize * 0.62f, -0.001f};

/// The same marker on each of the six faces, all hidden.
Ref<ObjectGroup> AddFaceMarkers(std::string name, Ref<Transform> body, Ref<Sprite> sprite, float size, Color color) {
  const Ref<Transform> holder = AddPoint(std::move(name), body);
  const Ref<ObjectGroup> group = holder->GetGameObject()->AddComponent<ObjectGroup>();
  for (int number : AllFaceNumbers()) {
    const Ref<Transform> face = AddPointOnFace(number, holder, kMarkerLift);
    AddFlatSprite("Marker", face, sprite, Vec2(size), color, kZero)->sortingOrder = kMarkerOrder;
    group->objects.Add(Hidden(face));
  }
  return group;
}

Ref<FeedbackPlayer> AddPunch(std::string name, Ref<DieActor> actor, float amount, float seconds) {
  const Ref<FeedbackPlayer> player =
      GameObject::Create(std::move(name), actor->GetTransform())->AddComponent<FeedbackPlayer>();
  player->AddPunchScale(actor->modelRoot->GetTransform(), amount, seconds);
  return player;
}

/// The mark of the die under the pointer or the pad's focus: a gold frame wider than the die on the ground, which the
/// die cannot hide from the camera as it hid a patch under itself, and a gold chevron above it, as the focus ring
/// stands round a focused button. Over the far row the chevron comes down nearer the die, clear of the cards.
Ref<GameObject> AddFocusMark(Ref<Transform> model) {
  constexpr float kFrameSize = kDieSize * 1.75f;
  constexpr float kGlowSize = kDieSize * 1.5f;
  constexpr float kChevronSize = kDieSize * 0.7f;
  constexpr Vec3 kChevronPlace{0, kDieSize * 2.1f, 0};
  // Low enough to clear the cards, and still over the top of the die.
  constexpr float kLowestChevron = kDieSize * 1.1f + kChevronSize / 2;
  const Ref<Transform> mark = AddPoint("Focus", model);
  AddFlatSprite("Glow", mark, DecalSprite(Decal::Patch), Vec2(kGlowSize), theme::kGold.WithAlpha(0.45f),
                {0, 0.0024f, 0});
  AddFlatSprite("Frame", mark, DecalSprite(Decal::Frame), Vec2(kFrameSize), theme::kGold, {0, 0.0026f, 0});
  const Ref<SpriteRenderer> chevron =
      AddStandingSprite("Chevron", mark, GlyphSprite(Glyph::ChevronDown), kChevronSize, theme::kGold, kChevronPlace);
  const Ref<KeptUnderTheCards> kept = chevron->GetGameObject()->AddComponent<KeptUnderTheCards>();
  kept->place = kChevronPlace;
  kept->deepest = kChevronPlace.y - kLowestChevron;
  return Hidden(mark);
}

void AddMarkers(Ref<DieActor> actor) {
  const Ref<Transform> root = actor->GetTransform();
  const Ref<Transform> model = actor->modelRoot->GetTransform();
  actor->sealedMarkers =
      AddFaceMarkers("Sealed", actor->body, DecalSprite(Decal::Sealed), 0.08f, Color::kWhite.WithAlpha(0.88f));
  actor->blockedMarkers = AddFaceMarkers("Blocked", actor->body, GlyphSprite(Glyph::Ban), 0.066f, theme::kBad);
  actor->forcedMarkers = AddFaceMarkers("Forced", actor->body, DecalSprite(Decal::Frame), 0.082f, theme::kKeyword);

  // The shadow carries the level's sign, and hides it with itself. The sign is a small upgrade arrow by the die's
  // front corner: a frame round the die, as it once was, reads as the die in hand.
  const Ref<Transform> shadow = actor->spareReference->GetTransform();
  actor->levelTint = SpriteRenderer::Create("Level", shadow, GlyphSprite(Glyph::Upgrade), Vec2(kLevelSignSize));
  actor->levelTint->GetTransform()->SetLocalPosition(kLevelSignPlace);
  actor->toggleObject = AddFocusMark(model);
  actor->alertMarker = Hidden(AddStandingSprite("Alert", root, GlyphSprite(Glyph::Exclaim), 0.07f, theme::kBad,
                                                {0, kDieSize * 1.6f, kDieSize * 0.4f}));
}

void FitDieBody(Ref<DieActor> actor) {
  const Ref<Transform> root = actor->GetTransform();
  const Ref<PebbleModel> pebble = FitPebbleModel(actor);
  actor->GetGameObject()->layer = board_layers::kDice;
  actor->GetGameObject()->tag = board_layers::kDieTag;
  actor->onDieBound = {pebble, [pebble](Ref<Die> die) {
                         pebble->Dress(LookOf(die->Key()));
                         die->actor->SetLevelTint(die->level > 0);
                       }};
  AddMarkers(actor);

  actor->sealParticles = AddPuff("Seal", root, theme::kTar, 14, {0, kDieSize, 0});
  actor->unsealParticles = AddPuff("Unseal", root, theme::kSpark, 14, {0, kDieSize, 0});
  actor->tapFeedback = AddPunch("Tap", actor, 0.16f, 0.25f);
  actor->collectFeedback = actor->GetGameObject()->AddComponent<FeedbackLoop>();
  actor->collectFeedback->player = AddPunch("Gulp", actor, 0.1f, 0.18f);

  actor->speechAnchor = AddPoint("Speech", root, {0, kDieSize * 1.5f, kDieSize * 0.3f});
  // On the front, where the eyes are: the portrait is the same face drawn flat, and the face the die shows on top
  // stays in sight.
  actor->badge = BuildDieBadge(AddPoint("Badge", root, {0, kDieSize * 0.5f, -kDieSize * 0.5f}));
  actor->rollPanel = BuildFaceChoicePanel(AddPoint("Face choice", root, {0, kDieSize * 2.2f, kDieSize * 0.3f}));
}

}  // namespace

Ref<DieActor> BuildDieBody(Ref<Transform> parent) {
  const Ref<DieActor> actor = GameObject::Create("Die", parent)->AddComponent<DieActor>();
  FitDieBody(actor);
  return actor;
}

Ref<DieActor> BuildSpecialDieBody(Ref<Transform> parent) {
  const Ref<DieActor> actor = BuildDieBody(parent);
  AddFlatSprite("Ring", actor->modelRoot->GetTransform(), DecalSprite(Decal::Ring), Vec2(kDieSize * 1.7f), theme::kBad,
                {0, 0.002f, 0});
  return actor;
}

Ref<DieActor> BuildAlternateDieBody(Ref<Transform> parent) {
  const Ref<TintedDieActor> actor = GameObject::Create("Die", parent)->AddComponent<TintedDieActor>();
  FitDieBody(actor);
  actor->extraVisualA = actor->modelRoot;
  actor->extraVisualB = actor->spareReference->GetGameObject();
  actor->hintObject = Hidden(AddStandingSprite("Hint", actor->GetTransform(), GlyphSprite(Glyph::ArrowDown), 0.07f,
                                               theme::kGold, {0, kDieSize * 1.7f, kDieSize * 0.4f}));
  return actor;
}

}  // namespace pebblor
