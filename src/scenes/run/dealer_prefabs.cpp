/*
 * Puts the dealers together: a rig of nested joints, a model on the innermost one, and an animator
 * with the states of entering, standing and leaving. Most dealers come out of one template, and
 * those with extra motion, sound or listeners have builders of their own. The clips tell a
 * listener when the entrance or the exit has ended. One table of keys and builders serves both the
 * registration of the prefabs and the showcase scene.
 */
#include "scenes/run/dealer_prefabs.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "runlogic/encounter/dealers/dealer_keys.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/run/dealer_models.h"
#include "scenes/run/side_figure.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

using figure::Part;

constexpr float kEntranceSeconds = 0.7f;
constexpr float kExitSeconds = 0.55f;
constexpr std::string_view kEntering = "Entering";
constexpr std::string_view kStanding = "Standing";
constexpr std::string_view kLeaving = "Leaving";

Ref<Animator> AddAnimator(Part part) { return part->GetGameObject()->AddComponent<Animator>(); }

/// A dealer's component, the joint that its animator moves, and the breathing joint that carries its model.
template <class Kind>
struct DealerRig {
  // Three joints are nested so that no animation overwrites another's values. The outer one keeps
  // the scale of kDealerHeight, the pose takes the entrance and exit, and the model breathes.
  // Clips can thus be written in model units: a drop from kUp is 0.4 in the dealer's space.
  explicit DealerRig(Part parent) : dealer(GameObject::Create("Dealer", parent)->AddComponent<Kind>()) {
    const Part scaled = figure::Joint(dealer->GetTransform());
    scaled->SetLocalScale(Vec3(kDealerHeight));
    pose = figure::Joint(scaled);
    model = figure::Joint(pose);
    // The dealer's context is the pose's animator, not the breathing one, so triggers sent to it
    // drive the entrance and exit.
    dealer->context = AddAnimator(pose);
    AddAnimator(model)->AddState(
        "Breathing",
        AnimationClip(2.4f).Loop().Stretch(model, {{0, Vec3(1)}, {1.2f, {0.98f, 1.04f, 0.98f}}, {2.4f, Vec3(1)}}));
  }

  Ref<Kind> dealer;
  Part pose;
  Part model;
};

/// Drops in and bounces; spins away. `Listener` hears of the end of each.
template <class Listener>
void AddEntranceAndExit(Ref<Animator> animator, Ref<Listener> listener) {
  // The pose starts at scale zero, so the dealer cannot be seen before the entrance grows it. Code
  // that skips the entrance must set the scale back itself, as the showcase does.
  const Part pose = animator->GetTransform();
  pose->SetLocalScale(kZero);
  animator->AddState(kEntering, AnimationClip(kEntranceSeconds)
                                    .Position(pose, {{0, kUp}, {kEntranceSeconds, kZero, Ease::OutBounce}})
                                    .Scale(pose, {{0, 0}, {0.3f, 1, Ease::OutBack}})
                                    .AtEnd({listener, &Listener::IntroFinished}));
  animator->AddState(kStanding);
  // Rises by 0.6 of the model's height while it makes one and a half turns, 540 degrees, and
  // shrinks to nothing.
  animator->AddState(kLeaving, AnimationClip(kExitSeconds)
                                   .Position(pose, {{0, kZero}, {kExitSeconds, kUp * 0.6f}})
                                   .Rotation(pose, {{0, kZero}, {kExitSeconds, kUp * 540.0f}})
                                   .Scale(pose, {{0, 1}, {kExitSeconds, 0, Ease::InBack}})
                                   .AtEnd({listener, &Listener::OutroFinished}));
  animator->AddTransition(kEntering, kStanding, When::ClipEnded());
  // Only from here, so that being sent away twice cannot play the exit, and advance the run, twice.
  animator->AddTransition(kStanding, kLeaving, When::Trigger(AnimatedDealer::kOutroTrigger));
}

// The model function is a template argument and not a parameter, so each instance has the plain
// signature that the table's function pointer asks for.
template <class Kind, void (*Model)(Part)>
Ref<DialogueCharacter> BuildPlainDealer(Part parent) {
  const DealerRig<Kind> rig(parent);
  Model(rig.model);
  AddEntranceAndExit(rig.dealer->context, rig.dealer);
  return rig.dealer;
}

Ref<DialogueCharacter> BuildJuggler(Part parent) {
  const DealerRig<DealerKind3> rig(parent);
  figure::Juggler(rig.model);
  const Ref<Animator> animator = rig.dealer->context;
  const auto relay = animator->GetGameObject()->template AddComponent<DealerAnimationRelay>();
  // Here the clips report to the relay on the animator's object and not to the dealer, so the
  // relay must be told which dealer it serves.
  relay->dealer = rig.dealer;
  AddEntranceAndExit(animator, relay);

  constexpr std::string_view kTalking = "Talking";
  // Sways 6 degrees to either side and ends upright, so standing goes on without a jump. Talking
  // has no transition to leaving; the exit is reached through standing.
  animator->AddState(kTalking,
                     AnimationClip(0.5f).Rotation(
                         rig.pose, {{0, kZero}, {0.15f, kForward * 6.0f}, {0.35f, kForward * -6.0f}, {0.5f, kZero}}));
  animator->AddTransition(kStanding, kTalking, When::Trigger(DealerKind3::kTalkTrigger));
  animator->AddTransition(kTalking, kStanding, When::ClipEnded());
  return rig.dealer;
}

Ref<DialogueCharacter> BuildFireflies(Part parent) {
  const DealerRig<DealerKind4> rig(parent);
  // Each fly gets its own animator, and the dealer keeps them all in its list. The clip begins and
  // ends at zero, so the loop has no seam, and it moves the inner joint only, which leaves the
  // fly's place in the ring alone.
  for (Part fly : figure::Fireflies(rig.model)) {
    const Ref<Animator> animator = AddAnimator(fly);
    animator->AddState("Hovering",
                       AnimationClip(1.5f).Loop().Position(
                           fly, {{0, kZero}, {0.5f, {0.04f, 0.06f, 0}}, {1, {-0.04f, 0.03f, 0}}, {1.5f, kZero}}));
    rig.dealer->animators.Add(animator);
  }
  rig.dealer->ambience = AddAmbienceSource(rig.dealer->GetGameObject(), SoundClip(sounds::kTwinkle));
  // The sound starts with the object but at volume zero, so it is heard only once the volume is
  // raised.
  rig.dealer->ambience->SetVolume(0);
  rig.dealer->ambience->playOnAwake = true;
  AddEntranceAndExit(rig.dealer->context, rig.dealer);
  return rig.dealer;
}

Ref<DialogueCharacter> BuildEcho(Part parent) {
  const DealerRig<DealerKind5> rig(parent);
  figure::Echo(rig.model);
  // This dealer has an entering state alone: no listener hears of its end, and there is no
  // standing or leaving state to go to.
  rig.dealer->context->AddState(kEntering, AnimationClip(0.4f).Scale(rig.pose, {{0, 0}, {0.4f, 1, Ease::OutBack}}));
  return rig.dealer;
}

Ref<DialogueCharacter> BuildGuardian(Part parent) {
  const DealerRig<DealerKind8> rig(parent);
  const Part wakingFace = figure::Guardian(rig.model);
  // The waking face lies over the sleeping one, so it stays hidden until it is wanted. Its clip
  // then stretches it from no height to full height within a second, which looks like eyes
  // opening.
  wakingFace->GetGameObject()->SetActive(false);
  rig.dealer->introAnimator = AddAnimator(wakingFace);
  rig.dealer->introAnimator->AddState(
      DealerKind8::kWakeState,
      AnimationClip(1.0f).Stretch(wakingFace, {{0, {1, 0, 1}}, {1, Vec3(1), Ease::OutElastic}}));
  AddEntranceAndExit(rig.dealer->context, rig.dealer);
  return rig.dealer;
}

struct DealerPrefab {
  std::string_view key;
  Ref<DialogueCharacter> (*build)(Part parent);
};

// The default entry joins the stranger's model to DealerKind2, the same component that the
// duellist has.
constexpr DealerPrefab kDealers[] = {
    {dealer_keys::kPedlar, BuildPlainDealer<DealerKind1, figure::Pedlar>},
    {dealer_keys::kDuellist, BuildPlainDealer<DealerKind2, figure::Duellist>},
    {dealer_keys::kJuggler, BuildJuggler},
    {dealer_keys::kFireflies, BuildFireflies},
    {dealer_keys::kEcho, BuildEcho},
    {dealer_keys::kSmith, BuildPlainDealer<DealerKind6, figure::Smith>},
    {dealer_keys::kStargazer, BuildPlainDealer<DealerKind7, figure::Stargazer>},
    {dealer_keys::kGuardian, BuildGuardian},
    {dealer_keys::kDefault, BuildPlainDealer<DealerKind2, figure::Stranger>},
};

}  // namespace

void RegisterDealerPrefabs() {
  for (const DealerPrefab& dealer : kDealers) RegisterPrefab(asset_keys::kCharacter, dealer.key, dealer.build);
}

void BuildFigureShowcase() {
  const Ref<Camera> camera = BuildCamera();
  camera->GetTransform()->SetPosition({0, 0, -2.8f});
  BuildSun(kZero, 2);
  BuildSideFigure(camera)->SetFirstFlag(true);

  constexpr int kColumns = 5;
  int place = 0;
  for (const DealerPrefab& prefab : kDealers) {
    const Ref<DialogueCharacter> dealer = prefab.build(nullptr);
    // Lays the dealers out in rows of five, using whole-number division for the row. Place 7 is
    // column 2 of row 1, so x is (2 - 2.4) * 0.5 = -0.2 and y is (0.2 - 1.3) * 0.5 = -0.55.
    dealer->GetTransform()->SetPosition(Vec3(place % kColumns - 2.4f, 0.2f - 1.3f * (place / kColumns), 0) * 0.5f);
    // They have no offer to speak of, so they skip their entrance.
    if (dealer->context->HasState(kStanding)) dealer->context->Play(kStanding);
    // The standing state has no clip to undo the zero scale set by AddEntranceAndExit, so without
    // this line the dealers would stay invisible.
    dealer->context->GetTransform()->SetLocalScale(Vec3(1));
    ++place;
  }
}

}  // namespace pebblor
