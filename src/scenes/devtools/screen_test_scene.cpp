#include "scenes/devtools/screen_test_scene.h"

#include "engine/ui/canvas.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/ui/screens/small/tutorial_card_screen.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

constexpr float kCardWidth = 640;

/// The quiet screen that the placement scene opens after its fight: it only shows what lies on it.
Ref<HudScreen16> BuildQuietScreen(ui::Parent parent) {
  const auto card = ui::Card(parent, "Quiet screen").Width(kCardWidth).At(ui::Anchor::Center).Gap(theme::kSmallGap);
  const auto screen = card.Add<HudScreen16>();
  ui::Text(card, theme::kHeading, "A screen on its own").Centered();
  ui::Text(card, theme::kBody, "Tab turns the page of the die card.").Centered();
  return screen;
}

}  // namespace

void BuildScreenTestScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Canvas");
  const auto content = ui::Layer(canvas, "Content");
  ui::NightSky(content).Fill();
  const auto navigator = canvas->GetGameObject()->AddComponent<ScreenTestNavigator>();
  navigator->content = content;
  navigator->screen = BuildQuietScreen(content);
  navigator->dieOverlay = BuildDieInfoOverlay(canvas);
}

}  // namespace pebblor
