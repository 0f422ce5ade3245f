#include <imgui.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/platform/diagnostic_components.h"
#include "scenes/devtools/developer_scenes.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr Vec3 kOrbitCentre{0, 0, 100};
constexpr float kOrbitRadius = 4;
constexpr int kSequenceSeed = 7;

/// A reference block that circles the centre, and a few blocks that its plane gathers.
void BuildPlaneSnap() {
  using namespace showcase;
  const auto object = GameObject::Create("Plane snap");
  object->SetActive(false);
  const auto snapper = object->AddComponent<PlaneSnapTester>();
  snapper->radius = kOrbitRadius;
  snapper->reference = Block("Reference", nullptr, kOrbitCentre, {2, 2, 0.2f}, theme::kGold)->GetGameObject();
  for (const Vec3& offset : {Vec3(-2, 1, -1), Vec3(1, -1, 2), Vec3(2, 2, 1)})
    snapper->objects.Add(Block("Snapped", nullptr, kOrbitCentre + offset, Vec3(0.5f), theme::kSand)->GetGameObject());
  object->SetActive(true);
}

}  // namespace

void BuildDiagnosticsScene() {
  using namespace showcase;
  const Ref<Camera> camera = Arena();
  camera->GetTransform()->SetPosition(kOrbitCentre + Vec3(0, 6, -12));
  camera->GetTransform()->LookAt(kOrbitCentre);
  Captions("Diagnostics", "Top left: log a seed's sequence. Escape: snap the blocks onto the gold one's plane");
  Part<CoroutineTestHarness>("Coroutine test");
  Part<FrameTimeSmoother>("Frame time");
  BuildPlaneSnap();
  Part<SequenceTestButton>("Sequence")->seed = kSequenceSeed;
  const auto language = Part<LanguageReloadButton>("Language");
  // The language button does nothing of itself; this control is the binding that switches the language.
  Beside<GuiDrawer>(language)->draw = {language, [language] {
                                         ImGui::SetCursorPos({10, 120});
                                         if (ImGui::Button("Switch to English", {200, 60})) language->SwitchLanguage();
                                       }};
}

}  // namespace pebblor
