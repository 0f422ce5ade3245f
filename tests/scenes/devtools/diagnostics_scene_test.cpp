/*
 * Drives the diagnostics scene with clicks, key presses and pointer moves, and checks what its
 * components do with them. The first test listens to the log through a list at namespace level,
 * then follows the language button and the note that keeps Escape from the blocks. The second
 * compares both ends of an arc with its driver and the pointer. Each test loads the scene for
 * itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/platform/diagnostic_components.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/widgets/world_anchored_label.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

// Filled by Keep, which is registered as a plain function and so can't carry a list of its own.
// The list outlives a test, hence the clearing before the listener goes on.
std::vector<std::string> lines;

/// Keeps the lines made of numbers alone.
void Keep(LogLevel, std::string_view message) {
  // An empty message passes too, as it has no character outside the set.
  if (message.find_first_not_of("0123456789 ") == std::string_view::npos) lines.emplace_back(message);
}

/// A point of the immediate-mode windows, whose origin is the top left corner, on the screen.
void ClickOnWindows(Vec2 point) { ClickAt(ImmediateGui::FromScreen(point)); }

TEST(DiagnosticsScene, ItsButtonsLogASequenceAndSwitchToEnglishAndOnceTheNoteIsClosedEscapeSnapsTheBlocks) {
  RegisterScenes();
  LoadFirstScene("diagnostics");
  RunFrames(3);
  lines.clear();
  const int token = Log::AddListener(&Keep);
  ClickOnWindows({110, 60});
  Log::RemoveListener(token);
  ASSERT_EQ(lines.size(), 1u) << "the sequence button logs one line";
  // One space goes with each number, the end of the row included; separators between them alone
  // would give 99.
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ' '), 100) << "of a hundred numbers";

  // One past English, so the check fails if the button does nothing.
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English) + 1;
  ClickOnWindows({110, 150});
  EXPECT_EQ(GameManager::Instance()->languageIndex, static_cast<int>(GameLanguage::English));

  const auto snapper = FindObjectOfType<PlaneSnapTester>();
  const Ref<WorldAnchoredLabel> note = FindObjectOfType<WorldAnchoredLabel>();
  ASSERT_TRUE(note);
  PressKey(Key::Escape);
  EXPECT_TRUE(note) << "the note holds the input back";
  Click(note->GetComponentInChildren<UiButton>());
  EXPECT_FALSE(note || GameManager::Instance()->tutorialRestricted);
  PressKey(Key::Escape);
  const Ref<Transform> reference = snapper->reference->GetTransform();
  for (const auto& object : snapper->objects) {
    // The dot product with the forward axis gives the distance to the plane through (0, 0, 100),
    // so a block may lie anywhere within that plane.
    const Vec3 offset = object->GetTransform()->Position() - Vec3(0, 0, 100);
    EXPECT_NEAR(Dot(offset, reference->Forward()), 0, 0.05f) << object->name;
  }
}

TEST(DiagnosticsScene, AnArcRunsFromItsDriverToWhereThePointerIs) {
  RegisterScenes();
  LoadFirstScene("diagnostics");
  const auto driver = FindObjectOfType<ArcMouseDriver>();
  ASSERT_TRUE(driver && driver->arc);
  for (const Vec2& pointer : {Vec2(300, 500), Vec2(900, 200)}) {
    MoveMouse(pointer);
    RunFrames(2);
    const Vec3 aim = Camera::Main()->ScreenToWorldPoint({pointer.x, pointer.y, driver->depth});
    EXPECT_TRUE(driver->arc->GetGameObject()->ActiveInHierarchy());
    EXPECT_NEAR(Distance(driver->arc->start, driver->GetTransform()->Position()), 0, 1e-4f);
    EXPECT_NEAR(Distance(driver->arc->end, aim), 0, 1e-3f);
    EXPECT_NEAR(Distance(driver->arc->marker->GetTransform()->Position(), aim), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace pebblor
