#include <imgui.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/platform/diagnostic_components.h"
#include "runlogic/ui/framework/widgets/world_anchored_label.h"
#include "scenes/devtools/developer_scenes.h"
#include "scenes/hub/offer_cards.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr Vec3 kOrbitCentre{0, 0, 100};
constexpr float kOrbitRadius = 4;
constexpr int kSequenceSeed = 7;
constexpr Vec3 kNoteOffset{0, 120, 0};
/// Where the arc that follows the pointer starts, below the blocks, and how far from the camera it aims.
constexpr Vec3 kArcStart = kOrbitCentre + Vec3(-3, -3, 0);
constexpr float kArcAimDepth = 13;
constexpr float kArcDotSize = 0.1f;
constexpr float kArcMarkerSize = 0.3f;

/// A reference block that circles the centre, and a few blocks that its plane gathers. It gives the reference.
Ref<Transform> BuildPlaneSnap() {
  using namespace showcase;
  const auto object = GameObject::Create("Plane snap");
  object->SetActive(false);
  const auto snapper = object->AddComponent<PlaneSnapTester>();
  snapper->radius = kOrbitRadius;
  snapper->reference = Block("Reference", nullptr, kOrbitCentre, {2, 2, 0.2f}, theme::kGold)->GetGameObject();
  for (const Vec3& offset : {Vec3(-2, 1, -1), Vec3(1, -1, 2), Vec3(2, 2, 1)})
    snapper->objects.Add(Block("Snapped", nullptr, kOrbitCentre + offset, Vec3(0.5f), theme::kSand)->GetGameObject());
  object->SetActive(true);
  return snapper->reference->GetTransform();
}

/// A note that hangs over the block, and holds the input back until its button or the continue input closes it.
void BuildNote(Ref<Transform> block) {
  const Ref<Canvas> screen = Canvas::CreateOnScreen("Note");
  const Ref<WorldAnchoredLabel> note = BuildWorldAnchoredLabel(screen);
  note->Setup(block, RectTransform::Of(screen), kNoteOffset, "The blocks snap onto this one's plane");
}

Ref<Prefab> Ball(float size) {
  return MakePrefab("Arc ball", [size](Ref<Transform> parent) {
    const auto ball = MeshRenderer::Create("Arc ball", parent, meshes::Sphere(), Material::Unlit(Color::kWhite));
    ball->GetTransform()->SetLocalScale(Vec3(size));
    return ball;
  });
}

/// An aiming arc of the usual shape, from a fixed point to wherever the pointer is.
void BuildPointerArc() {
  const auto arc = showcase::Part<ArcPreview>("Arc");
  arc->dotPrefab = Ball(kArcDotSize);
  arc->markerPrefab = Ball(kArcMarkerSize);
  const auto driver = showcase::Part<ArcMouseDriver>("Arc driver", nullptr, kArcStart);
  driver->depth = kArcAimDepth;
  driver->SetArc(arc);
}

}  // namespace

void BuildDiagnosticsScene() {
  using namespace showcase;
  // The note's button reads its word from the tables.
  GameDataRoot::Instance()->LoadAll();
  const Ref<Camera> camera = Arena();
  camera->GetTransform()->SetPosition(kOrbitCentre + Vec3(0, 6, -12));
  camera->GetTransform()->LookAt(kOrbitCentre);
  Captions("Diagnostics", "Top left: log a seed's sequence. Once the note is put away, Escape snaps the blocks");
  Part<CoroutineTestHarness>("Coroutine test");
  Part<FrameTimeSmoother>("Frame time");
  BuildNote(BuildPlaneSnap());
  BuildPointerArc();
  Part<SequenceTestButton>("Sequence")->seed = kSequenceSeed;
  const auto language = Part<LanguageReloadButton>("Language");
  // The language button does nothing of itself; this control is the binding that switches the language.
  Beside<GuiDrawer>(language)->draw = {language, [language] {
                                         ImGui::SetCursorPos({10, 120});
                                         if (ImGui::Button("Switch to English", {200, 60})) language->SwitchLanguage();
                                       }};
}

}  // namespace pebblor
