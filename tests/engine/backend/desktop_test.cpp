/*
 * Drives the real desktop backend: a window on a private X server is drawn, photographed and
 * clicked, and a virtual gamepad is plugged in and out. The first test starts Xvfb, builds a small
 * scene, then steps and draws until a condition holds or time runs out. The second needs no
 * window: it passes SDL's events to the gamepads by hand and runs a frame after each batch.
 */
#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/backend/desktop/desktop_backend.h"
#include "engine/backend/desktop/gamepads.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/graphics/skybox.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

// Graphics drivers keep memory to the end. Our own objects are still counted after every test.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace pebblor {
namespace {

// Must match the screen size given to Xvfb below, because the pointer is moved in screen
// coordinates and those are read as window coordinates.
constexpr Resolution kWindowSize{640, 360};

/// An X server of the test's own, exactly as large as the window.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number itself and writes it, with a line break, into the pipe once
  // it is ready. Reading the pipe therefore both waits for the server and learns its name.
  VirtualDisplay() {
    int channel[2];
    if (pipe(channel) != 0) throw Error("No pipe for the X server");
    const std::string descriptor = std::to_string(channel[1]);
    server = fork();
    if (server < 0) throw Error("No process for the X server");
    if (server == 0) {
      // Ends the server even if the test process dies without running the destructor.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-noreset", "-screen", "0", "640x360x24", nullptr);
      // Reached only if Xvfb could not be run; _exit leaves out the exit handlers copied from the
      // parent.
      _exit(EXIT_FAILURE);
    }
    // With this copy open, the read below would never see the pipe's end, and a server that failed
    // to start would hang the test.
    close(channel[1]);
    std::string number;
    for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(channel[0]);
    if (number.empty()) throw Error("Xvfb did not start");
    // These must be set before SDL and OpenAL start up, as they read them then.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }

  ~VirtualDisplay() {
    kill(server, SIGTERM);
    // Collects the ended child, so that no zombie process is left.
    waitpid(server, nullptr, 0);
  }

 private:
  pid_t server;
};

// The condition is asked once more at the end, so it must still hold when asked twice in a row.
// The 30 s are real time, as the server and the driver work at their own pace.
template <class Condition>
bool PlayUntil(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    Application::Step();
    Application::GetBackend().Draw();
  }
  return condition();
}

/// A red button over the screen's top left quarter, a green pane right of the middle, and a blurred sky behind.
Ref<Button> BuildTestScene() {
  const auto camera = GameObject::Create("Camera");
  camera->AddComponent<Camera>();
  camera->AddComponent<Skybox>();
  camera->AddComponent<Light>();
  const auto blur = camera->AddComponent<PostProcessVolume>()->depthOfField = New<DepthOfField>();
  blur->active = true;
  blur->focusDistance = 2;
  MeshRenderer::Create("Pane", nullptr, meshes::Quad({0.4f, 0.4f}), Material::Unlit(Color::kGreen, BlendMode::Opaque),
                       {0.3f, 0, 1});
  MeshRenderer::Create("Ball", nullptr, meshes::Sphere(), Material::Lit(Color::kBlue), {-1, -1, 3});

  const auto place = RectTransform::Create("Button", Canvas::CreateOnScreen("Canvas")->GetTransform());
  place->SetAnchors({0, 0.5f}, {0.5f, 1});
  place->SetSizeDelta({0, 0});
  place->GetGameObject()->AddComponent<Image>()->color = Color::kRed;
  return place->GetGameObject()->AddComponent<Button>();
}

TEST(Desktop, ARealWindowShowsTheSceneAndTakesARealClickAndKey) {
  // Declared before the backend, so that it is destroyed after it and the window closes while its
  // server still runs.
  const VirtualDisplay display;
  DesktopBackend desktop({"Test", kWindowSize});
  Application::SetBackend(&desktop);
  int clicks = 0;
  BuildTestScene()->onClick.Add(Unowned([&clicks] { ++clicks; }));
  ASSERT_TRUE(PlayUntil([] { return Time::FrameCount() > 2; }));

  const std::string file = Files::Combine(Files::DataFolder(), "shot.png");
  Files::CreateFolder(Files::DataFolder());
  desktop.SaveScreenshot(file);
  const auto shot = Texture::FromFile(file);
  // Pixels count from the top left: the button covers x below 320 and y below 180.
  EXPECT_EQ(shot->GetPixel(100, 60), Color::kRed);
  EXPECT_EQ(shot->GetPixel(400, 180), Color::kGreen);
  EXPECT_GT(shot->GetPixel(560, 280).b, shot->GetPixel(560, 280).g) << "the night sky";

  // The first click lands outside the button, so only the second may count. The key is pressed and
  // not released, so that it still reads as held when a later frame asks.
  ASSERT_EQ(std::system("xdotool mousemove 500 300 click 1 mousemove 100 60 click 1 keydown space"), 0);
  EXPECT_TRUE(PlayUntil([&] { return clicks > 0 && Input::GetKey(Key::Space); }));
  EXPECT_EQ(clicks, 1);
  // The pointer went to y = 60 from the top; input counts from the bottom, so 360 - 60 = 300.
  EXPECT_LT(Distance(Input::MousePosition(), Vec2(100, 300)), 1);

  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  EXPECT_TRUE(PlayUntil(Application::IsQuitRequested));
  // The application holds a plain pointer to the local backend, so it must let go before that is
  // destroyed.
  Application::SetBackend(nullptr);
}

TEST(Desktop, AGamepadThatIsPluggedInReachesTheInputActions) {
  // No window has the focus here, and SDL would otherwise hold back the gamepad's events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Gamepads gamepads;
  const auto pump = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) gamepads.Handle(event);
    RunFrame();
  };
  const auto actions = InputActionAsset::FromJson(R"({"controlSchemes": [], "maps": [{"name": "Play", "actions": [
      {"name": "Submit", "type": "Button", "bindings": ["Gamepad/South"]},
      {"name": "Move", "type": "Value", "bindings": ["Gamepad/LeftStick"]}]}]})");
  actions->Enable();
  // Real gamepads may be plugged in, so the counts are compared with this one.
  const int before = Input::GamepadCount();

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  pump();
  ASSERT_EQ(Input::GamepadCount(), before + 1);
  // SDL finds a joystick by its instance only once it is open, which is why the pump has to come
  // first.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  pump();
  EXPECT_TRUE(actions->FindAction("Submit")->IsPressed());
  // SDL's vertical axis is negative when pushed up, while the action reads up as +1.
  EXPECT_NEAR(actions->FindAction("Move")->ReadVector().y, 1, 0.01f);

  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(Input::GamepadCount(), before);
  // The button was never released, so unplugging has to let go of it.
  EXPECT_FALSE(actions->FindAction("Submit")->IsPressed());
  actions->Dispose();
}

}  // namespace
}  // namespace pebblor
