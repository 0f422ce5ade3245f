/*
 * Takes scene changes through the loading scene and checks what is prepared on the way and when
 * the new scene comes in. A request opens the loading scene, where tables and assets are loaded;
 * the target then waits until the loader's AllowActivation is called. Most tests make that call by
 * hand through the fixture, while one lets the overlay's feedback do it. Scenes are registered
 * with empty builders, so only the change itself is at work.
 */
#include "runlogic/framework/scene_change/scene_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/transition_overlay.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/asset_catalog.h"
#include "scenes/persistent_managers.h"
#include "scenes/widgets/widgets.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

class CountingListener : public Object, public IInputListener {
 public:
  bool IsBlocking() const override { return false; }
  // Counts the call and reports the input as handled, since the count is above zero from the first
  // call on.
  bool OnInput(InputActionId, Vec2, bool, float) override { return ++heard > 0; }

  int heard = 0;
};

/// Answers the loader by hand, so that the test decides when the overlay is through.
Ref<SceneLoader> BuildLoader() {
  const auto object = GameObject::Create("Loader");
  const auto overlay = object->AddComponent<TransitionOverlay>();
  // Switched off, the overlay does not run its own course, but the loader still has one to refer
  // to, with its animator and feedback player.
  overlay->SetEnabled(false);
  overlay->animator = object->AddComponent<Animator>();
  overlay->feedbackPlayer = object->AddComponent<FeedbackPlayer>();
  const auto loader = object->AddComponent<SceneLoader>();
  loader->loadingOverlay = overlay;
  return loader;
}

void BuildLoadingScene() { BuildLoader(); }

/// The frame in which the overlay was told that the scene is ready.
int toldAt = -1;

/// Lets the scene in as the game's own overlay does without tips.
void BuildLoadingSceneWithoutTips() {
  const auto loader = BuildLoader();
  const auto feedback = loader->loadingOverlay->feedbackPlayer;
  // The frame is noted before the second call lets the scene in, so the two frame numbers can be
  // compared.
  feedback->AddCall(Unowned([] { toldAt = Time::FrameCount(); }));
  feedback->AddCall({loader, &SceneLoader::AllowActivation});
}

class SceneChange : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::Register(scene_names::kLoading, &BuildLoadingScene);
    for (const auto scene : {scene_names::kMainMenu, scene_names::kRun}) Scenes::Register(scene, [] {});
    BuildPersistentManagers();
  }

  static void Request(std::string_view scene) {
    SceneTransition::Go({.sceneName = std::string(scene)});
    // Long enough for the loading scene to open and finish its preparation. The change then rests
    // there until activation is allowed.
    RunSeconds(3);
  }

  static std::string AllowActivation() {
    FindObjectOfType<SceneLoader>()->AllowActivation();
    // Activation takes effect in a later frame, so a few are run before the active scene is read.
    RunFrames(5);
    return Scenes::ActiveName();
  }
};

TEST_F(SceneChange, LoadsTablesAndAssetsOnceAndWaitsForTheOverlay) {
  // Loading this label a second time would log a duplicate.
  RegisterIcon(asset_keys::kPrompt, "Last", {.glyphs = {Glyph::Dot}});
  const auto listener = New<CountingListener>();
  InputManager::Instance()->AddListener(listener);

  Request(scene_names::kMainMenu);
  EXPECT_TRUE(GameDataRoot::Instance()->IsLoaded());
  EXPECT_TRUE(AssetLibrary::Instance()->GetPromptSprite("Last"));
  EXPECT_TRUE(GameManager::Instance()->currentSave);
  EXPECT_EQ(Scenes::ActiveName(), scene_names::kLoading);
  EXPECT_EQ(AllowActivation(), scene_names::kMainMenu);
  PressKey(Key::Escape);
  // The listener was added before the change and must not hear keys in the new scene.
  EXPECT_EQ(listener->heard, 0);

  // So would reading this table again.
  Resources::Register("tables/dice.json", New<TextAsset>("dice", "broken"));
  // Set here to show that a change of scene clears it.
  GameManager::Instance()->tutorialRestricted = true;
  Request(scene_names::kRun);
  EXPECT_EQ(AllowActivation(), scene_names::kRun);
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
}

TEST_F(SceneChange, WithoutTipsTheSceneComesInInTheFrameThatItsLoadIsReady) {
  // Replaces the builder that SetUp registered for the same name.
  Scenes::Register(scene_names::kLoading, &BuildLoadingSceneWithoutTips);
  // Shared by the whole program, so a value from an earlier change has to be cleared.
  toldAt = -1;
  int loadedAt = -1;
  Scenes::Loaded().Add(Unowned([&loadedAt](std::string scene) {
    if (scene == scene_names::kMainMenu) loadedAt = Time::FrameCount();
  }));
  Request(scene_names::kMainMenu);
  ASSERT_EQ(Scenes::ActiveName(), scene_names::kMainMenu);
  // Without this check the next one would also pass if neither event had happened, as both numbers
  // would still be -1.
  EXPECT_NE(toldAt, -1);
  EXPECT_EQ(loadedAt, toldAt) << "the overlay lets it in at once";
}

TEST_F(SceneChange, AFailedPreparationLoadsNothing) {
  ExpectError("dice");
  Resources::Register("tables/dice.json", New<TextAsset>("dice", "broken"));
  Request(scene_names::kMainMenu);
  // Allowing activation has no effect after a failed preparation: no target has been loaded that
  // could come in.
  EXPECT_EQ(AllowActivation(), scene_names::kLoading);

  ExpectError("does not know the scene");
  // The engine knows this scene, but the loader refuses a name that is not among its own.
  Scenes::Register("elsewhere", [] {});
  Request("elsewhere");
  EXPECT_EQ(AllowActivation(), scene_names::kLoading);
}

TEST_F(SceneChange, AFirstStartWritesTheSettingsAndConfirmsItsStartUpCardWithoutAPressBeforeAnyAssetIsLoaded) {
  // The start-up card looks for this layer by its name, so it has to exist before the first frame.
  ui::Layer(Canvas::CreateOnScreen("Canvas"), std::string(SaveManager::kIdentityPromptAnchorName));
  const auto game = GameManager::Instance();
  RunFrames(2);
  EXPECT_FALSE(game->stateLoaded);
  // The title after it is the one screen that waits for a press.
  EXPECT_FALSE(FindObjectOfType<TextEntryPanel>()->confirmButton->GetGameObject()->ActiveInHierarchy());
  // Nothing is pressed in this time; the card confirms itself, and only then is the state loaded.
  RunSeconds(1.1f);
  EXPECT_TRUE(game->stateLoaded);
  // Saving may still be under way, so it is brought to an end before the file is looked for.
  SaveManager::FinishPendingWrites();
  EXPECT_TRUE(Files::Exists(SaveManager::FilePath(SaveManager::kSettingsFileName)));
}

}  // namespace

}  // namespace pebblor
