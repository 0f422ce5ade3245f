/*
 * Keeps the program's settings and requests in one resettable state and drives the frame loop. Run
 * repeats Step and a draw; Step lets the backend set the pace and deliver its events, then runs
 * the game's frame. Desktop services go through GetBackend, which falls back to the headless
 * backend while none is set. Quit and Fail only leave a mark in the state, which Run looks at
 * between frames.
 */
#include "engine/application.h"

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/system.h"
#include "engine/frame.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

constexpr char kVersion[] = "0.1.0";

struct ApplicationState {
  Backend* backend = nullptr;
  List<std::string> arguments;
  int targetFrameRate = 60;
  bool developer = false;
  bool focused = true;
  bool quitRequested = false;
  std::string failureReason;
};

Resettable<ApplicationState> state;

template <class Message>
void TellEveryComponent(std::string_view place, Message message) {
  for (const Ref<Component> component : FindObjectsOfType<Component>()) {
    // Checked just before its own call, since an earlier handler may have destroyed this
    // component.
    if (component) Guarded(place, [&] { message(*component); });
  }
}

}  // namespace

std::string Application::Version() { return kVersion; }

const List<std::string>& Application::Arguments() { return state->arguments; }

void Application::SetArguments(List<std::string> arguments) { state->arguments = std::move(arguments); }

bool Application::IsDeveloper() { return state->developer; }

void Application::SetDeveloper(bool developer) { state->developer = developer; }

void Application::Quit() { state->quitRequested = true; }

bool Application::IsQuitRequested() { return state->quitRequested; }

void Application::Fail(std::string reason) {
  state->failureReason = std::move(reason);
  Quit();
}

const std::string& Application::FailureReason() { return state->failureReason; }

bool Application::HasFocus() { return state->focused; }

void Application::ReportFocus(bool focused) {
  // The new state is stored before anyone is told, so handlers that ask HasFocus see it. A
  // repeated report tells nobody.
  if (std::exchange(state->focused, focused) == focused) return;
  TellEveryComponent("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

int Application::TargetFrameRate() { return state->targetFrameRate; }

void Application::SetTargetFrameRate(int rate) { state->targetFrameRate = rate; }

void Application::OpenUrl(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return GetBackend().OpenUrl(url);
  Log::Warning("Not opening \"{}\", which is no web address", url);
}

std::size_t Application::MemoryInUse() { return os::ResidentBytes(); }

std::string Application::Clipboard() { return GetBackend().Clipboard(); }

void Application::SetClipboard(const std::string& text) { GetBackend().SetClipboard(text); }

SystemInfo Application::GetSystemInfo() { return GetBackend().GetSystemInfo(); }

void Application::SetBackend(Backend* backend) { state->backend = backend; }

Backend& Application::GetBackend() { return state->backend ? *state->backend : HeadlessBackend::Standard(); }

void Application::Step() {
  const float seconds = GetBackend().WaitForNextFrame();
  // Polled after the wait, so that the frame works with the latest input.
  GetBackend().PollEvents();
  RunFrame(seconds);
}

void Application::Run(int frameLimit) {
  // A quit requested before the loop means no frame at all, while one requested during a frame
  // still lets that frame be drawn. OnApplicationQuit follows either way.
  for (std::int64_t frame = 0; !IsQuitRequested() && (frameLimit <= 0 || frame < frameLimit); ++frame) {
    Step();
    GetBackend().Draw();
  }
  TellEveryComponent("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace pebblor
