/*
 * Builds the start-up scene and the loading scene. At start-up the persistent managers and the
 * pause menu come first, then a canvas whose BootExit checks in each update whether the game may
 * move on. In the loading scene a SceneLoader and a TransitionOverlay share one object, and the
 * next scene is let in through a single callback, reached either at the end of the leaving fade or
 * through the feedback player.
 */
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/animation/tweens.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_loader.h"
#include "runlogic/run/behaviours/scene_hooks.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/transition_overlay.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/pause_prefabs.h"
#include "scenes/persistent_managers.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

constexpr float kIntroSeconds = 1;
constexpr float kMascotSize = 120;
constexpr float kSlowTransitionSeconds = 0.9f;

/// Leaves the boot scene when the start-up card is confirmed or, if none was opened, at the end of the intro.
class BootExit final : public Component {
 public:
  // Any child of the anchor counts as an opened card. With one, just `stateLoaded` is awaited;
  // without one, the intro must also have played its full second, a normalized time of 1.
  void Update() override {
    const bool wasAsked = promptAnchor->ChildCount() > 0;
    if (!GameManager::Instance()->stateLoaded || (!wasAsked && intro->NormalizedTime() < 1)) return;
    // Stops further updates before leaving, so that Go is called once.
    SetEnabled(false);
    button->Go();
  }

  Ref<Transform> promptAnchor;
  Ref<Animator> intro;
  Ref<SceneChangeButton> button;
};

}  // namespace

void BuildBootScene() {
  BuildPersistentManagers();
  BuildPauseMenu();

  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Start-up");
  ui::NightSky(canvas);
  const auto mascots = HoppingMascots(canvas, kMascotSize).At(ui::Anchor::Center);
  // Carries the name that SaveManager declares for the card's anchor; BootExit watches this same
  // layer for children.
  const auto anchor = ui::Layer(canvas, std::string(SaveManager::kIdentityPromptAnchorName));

  const auto exit = anchor.Add<BootExit>();
  exit->promptAnchor = anchor;
  exit->button = anchor.Add<SceneChangeButton>();
  exit->intro = anchor.Add<Animator>();
  // The animator sits on the anchor but fades the mascots. BootExit reads its progress, so the
  // clip's length is also the shortest stay without a card.
  exit->intro->AddState("Intro", FadeIn(mascots.Fader(), kIntroSeconds));
}

void BuildLoadingScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Loading", nullptr, theme::kTransitionOrder);
  const auto sky = ui::NightSky(canvas);
  const auto content = ui::Layer(canvas, "Overlay");
  const auto mascots = HoppingMascots(content, kMascotSize).At(ui::Anchor::Center);
  const auto hourglass = ui::Icon(content, theme::kSmallIcon, Glyph::Hourglass)
                             .Colored(theme::kMist)
                             .At(ui::Anchor::Center, {0, -kMascotSize});
  // Covers the mascots and the hourglass but not the sky, which is the layer's sibling and so
  // stays opaque during the fade.
  const Ref<CanvasGroup> fader = content.Fader();

  const auto loader = content.Add<SceneLoader>();
  const auto overlay = content.Add<TransitionOverlay>();
  const Callback<void()> letSceneIn{loader, &SceneLoader::AllowActivation};
  loader->loadingOverlay = overlay;
  overlay->elements = {sky.Get(), mascots.Get(), hourglass.Get()};

  overlay->animator = content.Add<Animator>();
  overlay->animator->AddState("Waiting");
  // Activation is allowed at the end of the 0.9 seconds, so the next scene cannot cut the fade
  // short.
  overlay->animator->AddState("Leaving", FadeOut(fader, kSlowTransitionSeconds).AtEnd(letSceneIn));
  overlay->animator->AddTransition("Waiting", "Leaving", When::Trigger(TransitionOverlay::kTransitionTrigger));

  // Without tips the next scene comes in as soon as it is ready; only the tips have a leaving animation.
  overlay->feedbackPlayer = content.Add<FeedbackPlayer>();
  overlay->feedbackPlayer->AddCall(letSceneIn);
}

}  // namespace pebblor
