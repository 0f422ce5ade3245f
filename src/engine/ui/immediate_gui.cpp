/*
 * Runs the Dear ImGui pass once per frame and turns its output into triangles for the engine's own
 * drawing. `RunPass` feeds the input, opens a shared window, lets each registered behaviour draw
 * in it, then renders and converts the result into `state.triangles`, which the surface hands out
 * until the next pass. The context and the surface are created when the first behaviour needs
 * them. Everything lives in one `State`, so that a reset can drop it all at once. Input has to be
 * fed before the ImGui frame begins, and the triangles can be collected only after
 * `ImGui::Render`.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/list.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

/// Over every canvas of the game.
constexpr int kSortingOrder = 32000;
/// The text size of a window that sets none.
constexpr float kPlainFontSize = 16;
// ImGui demands a time step above zero, which a frame without measurable time would not give.
constexpr float kShortestStep = 1.0f / 1000;
constexpr char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Hands the windows' triangles to the screen.
class ImmediateGuiSurface final : public DrawSurface {
 public:
  const DrawList& GetDrawList() override;
  bool IsScreenSpace() const override { return true; }
  Mat4 ModelMatrix() const override { return Mat4(1); }
  int SortingOrder() const override { return kSortingOrder; }
};

// The context is a raw pointer that the reset must destroy. ImGui knows the font texture only by a
// raw pointer too, so `font` has to be held for as long as the context is used.
struct State {
  ImGuiContext* context = nullptr;
  Ref<Texture> font;
  List<Ref<GuiBehaviour>> behaviours;
  Ref<ImmediateGuiSurface> surface;
  DrawList triangles;
  std::string clipboard;
  bool typing = false;
  bool pointerOverControl = false;
};

State state;

// Gives text entry back only if it was taken here. `RunPass` calls this in each frame without
// behaviours, and without the check it would switch off the text entry of a focused input field.
void ReleaseTextEntry() {
  if (!state.typing) return;
  state.typing = false;
  Input::SetTextEntry(false);
}

// Text entry goes first, because the assignment at the end clears the flag that tells whether it
// was taken.
const OnReset resetGui([] {
  ReleaseTextEntry();
  if (state.context) ImGui::DestroyContext(state.context);
  state = State{};
});

const DrawList& ImmediateGuiSurface::GetDrawList() { return state.triangles; }

// ImGui wants a bare pointer, so the text is kept in the state. The pointer holds until the next
// read.
const char* ReadClipboard(void*) {
  state.clipboard = Application::Clipboard();
  return state.clipboard.c_str();
}

void WriteClipboard(void*, const char* text) { Application::SetClipboard(text); }

/// The keys that the controls read, by their place in the engine's list.
constexpr std::array<std::pair<ImGuiKey, Key>, 21> kKeys{{
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::LeftArrow},
    {ImGuiKey_RightArrow, Key::RightArrow},
    {ImGuiKey_UpArrow, Key::UpArrow},
    {ImGuiKey_DownArrow, Key::DownArrow},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Insert, Key::Insert},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
}};

// Falls back to ImGui's built-in font when the file is absent. The atlas is copied into a texture
// at four bytes per pixel, and the texture's address becomes the id that `AddCommand` casts back.
void LoadFont(ImGuiIO& io) {
  if (Files::Exists(kFontFile)) {
    io.Fonts->AddFontFromFileTTF(kFontFile, ImmediateGui::kBakedFontSize);
  } else {
    ImFontConfig config;
    config.SizePixels = ImmediateGui::kBakedFontSize;
    io.Fonts->AddFontDefault(&config);
  }
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  state.font = New<Texture>(width, height);
  state.font->SetBytes({0, 0, width, height}, {pixels, static_cast<std::size_t>(width) * height * 4});
  io.Fonts->SetTexID(state.font.Get());
}

void CreateContext() {
  state.context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without these names ImGui writes no settings or log file into the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Promises that the vertex offset of each command is honoured, which `AddCommand` does. It lets
  // one list hold more vertices than 16-bit indices can reach.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.GetClipboardTextFn = &ReadClipboard;
  io.SetClipboardTextFn = &WriteClipboard;
  // 16 / 32 gives 0.5: text is rasterised large and shown at half that size unless a window asks
  // for another.
  io.FontGlobalScale = kPlainFontSize / ImmediateGui::kBakedFontSize;
  // ImGui looks keys up through this map, so `FeedInput` must fill `KeysDown` at the same engine
  // indices.
  for (const auto& [key, engineKey] : kKeys) io.KeyMap[key] = static_cast<int>(engineKey);
  LoadFont(io);
}

// The object outlives scene changes, so the surface need not be made again for each scene.
void CreateSurface() {
  const auto object = GameObject::Create("Immediate windows");
  KeepAcrossScenes(object);
  state.surface = object->AddComponent<ImmediateGuiSurface>();
}

void FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), kShortestStep);
  const Vec2 mouse = ImmediateGui::FromScreen(Input::MousePosition());
  io.MousePos = {mouse.x, mouse.y};
  for (int button = 0; button < static_cast<int>(MouseButton::Count); ++button) {
    io.MouseDown[button] = Input::GetMouseButton(static_cast<MouseButton>(button));
  }
  io.MouseWheel = Input::ScrollDelta().y;
  io.MouseWheelH = Input::ScrollDelta().x;
  for (const auto& [key, engineKey] : kKeys) io.KeysDown[static_cast<int>(engineKey)] = Input::GetKey(engineKey);
  io.KeyCtrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
  io.KeyShift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
  io.KeyAlt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
  if (!Input::TypedText().empty()) io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

// Recovery reports each thing it closes; the failure itself has been dealt with by `Guarded`, so
// these reports are dropped.
void IgnoreRecovery(void*, const char*, ...) {}

/// Closes whatever a behaviour left open when it failed: its panes, and what it pushed in the shared window.
void Recover(int depth) {
  ImGuiContext& context = *ImGui::GetCurrentContext();
  // `depth` is the size of the window stack before the behaviour drew. If it was 2 and is now 4,
  // two panes are unwound, the innermost first, each emptied of what was pushed in it before it is
  // ended.
  while (context.CurrentWindowStack.Size > depth) {
    ImGui::ErrorCheckEndWindowRecover(&IgnoreRecovery);
    ImGui::EndChild();
  }
  // In the shared window this also pops the id that `DrawBehaviour` pushed, which is why that
  // method pops it only on success.
  ImGui::ErrorCheckEndWindowRecover(&IgnoreRecovery);
}

/// Every behaviour draws into one window that covers the screen, each under an id of its own, so that the controls
/// of one never hide those of another.
void BeginSharedWindow() {
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  // The padding is read by `Begin`, so it is zero just around that call: positions then count from
  // the screen's corner, while panes opened later keep their normal padding.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin("##Immediate windows", nullptr, kFlags);
  ImGui::PopStyleVar();
}

void DrawBehaviour(const Ref<GuiBehaviour>& behaviour, int index) {
  const int depth = ImGui::GetCurrentContext()->CurrentWindowStack.Size;
  ImGui::PushID(index);
  // The previous behaviour left the cursor wherever its last control ended.
  ImGui::SetCursorPos({0, 0});
  const GuiBehaviour& drawn = *behaviour;
  const bool drewAll = Guarded(fmt::format("{}.OnGUI", TypeName(typeid(drawn))), [&] { behaviour->OnGUI(); });
  // `SetFontSize` changes the shared window itself, and the next behaviour would inherit the size.
  ImGui::SetWindowFontScale(1);
  if (drewAll) {
    ImGui::PopID();
  } else {
    Recover(depth);
  }
}

// Red is in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
Color ToColor(ImU32 packed) {
  return Color::FromBytes(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                          static_cast<int>((packed >> 16) & 0xFF), static_cast<int>(packed >> 24));
}

// Copies only the span of vertices that the command uses and counts its indices from there: 40,
// 41, 42 become 0, 1, 2 with three vertices. The command must have at least one index, or there is
// no span; `CollectTriangles` skips empty ones. `height` turns y from downward to upward.
void AddCommand(const ImDrawList& list, const ImDrawCmd& command, float height) {
  const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
  std::uint32_t lowest = UINT32_MAX;
  std::uint32_t highest = 0;
  for (unsigned i = 0; i < command.ElemCount; ++i) {
    lowest = std::min<std::uint32_t>(lowest, indices[i]);
    highest = std::max<std::uint32_t>(highest, indices[i]);
  }
  std::vector<DrawVertex> vertices;
  vertices.reserve(highest - lowest + 1);
  for (std::uint32_t i = lowest; i <= highest; ++i) {
    const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(command.VtxOffset + i)];
    vertices.push_back({{vertex.pos.x, height - vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, ToColor(vertex.col)});
  }
  std::vector<std::uint32_t> rebased(command.ElemCount);
  for (unsigned i = 0; i < command.ElemCount; ++i) rebased[i] = indices[i] - lowest;
  DrawState drawState;
  drawState.texture = static_cast<Texture*>(command.TextureId);
  // The clip holds left, top, right and bottom. On a screen 600 high, (10, 20, 110, 70) becomes x
  // 10, y 530, width 100, height 50.
  const ImVec4& clip = command.ClipRect;
  drawState.clip = Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y};
  state.triangles.Add(drawState, vertices, rebased);
}

void CollectTriangles(const ImDrawData& data) {
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback == nullptr && command.ElemCount > 0) AddCommand(list, command, data.DisplaySize.y);
    }
  }
}

// Passes on changes only. Repeating a false in every frame would end the text entry that an input
// field had asked for.
void FollowTextEntry() {
  const bool wants = ImGui::GetIO().WantTextInput;
  if (wants == state.typing) return;
  state.typing = wants;
  Input::SetTextEntry(wants);
}

}  // namespace

// Adding uniquely keeps a behaviour from drawing twice in a pass; its place in the list is its
// turn to draw.
void GuiBehaviour::OnEnable() { state.behaviours.AddUnique(this); }

void GuiBehaviour::OnDisable() { state.behaviours.Remove(Ref<GuiBehaviour>(this)); }

void ImmediateGui::RunPass() {
  // Cleared before the early return, so that the last windows vanish from the screen once no
  // behaviour is left.
  state.triangles.Clear();
  state.pointerOverControl = false;
  if (state.behaviours.IsEmpty()) return ReleaseTextEntry();
  if (!state.context) CreateContext();
  if (!state.surface) CreateSurface();
  ImGui::SetCurrentContext(state.context);
  FeedInput();
  ImGui::NewFrame();
  BeginSharedWindow();
  const ImGuiWindow* shared = ImGui::GetCurrentWindow();
  // A copy, because `OnGUI` may enable or disable behaviours and so change the list. One that goes
  // away or is switched off during the pass is caught by the check in the loop.
  const List<Ref<GuiBehaviour>> behaviours = state.behaviours;
  for (int i = 0; i < behaviours.Count(); ++i) {
    if (behaviours[i] && behaviours[i]->IsActiveAndEnabled()) DrawBehaviour(behaviours[i], i);
  }
  ImGui::End();
  const ImGuiContext& context = *state.context;
  // An active control counts even when a drag has left it. The shared window covers the whole
  // screen, so hovering it alone must not count, or the interface below would get no presses at
  // all.
  state.pointerOverControl =
      context.HoveredId != 0 || context.ActiveId != 0 || (context.HoveredWindow && context.HoveredWindow != shared);
  ImGui::Render();
  CollectTriangles(*ImGui::GetDrawData());
  FollowTextEntry();
}

bool ImmediateGui::WantsPointer() { return state.pointerOverControl; }

// Needs a current window, as within `OnGUI`. The global scale is divided out: 24 pixels give 24 /
// (32 * 0.5) = 1.5.
void ImmediateGui::SetFontSize(float pixels) {
  ImGui::SetWindowFontScale(pixels / (kBakedFontSize * ImGui::GetIO().FontGlobalScale));
}

// The top edge becomes the new y: on a screen 600 high, y 100 with height 50 gives 450. Applying
// it again gives 100, so it serves both ways.
Rect ImmediateGui::FromScreen(const Rect& rect) {
  return {rect.x, static_cast<float>(Screen::Height()) - rect.YMax(), rect.width, rect.height};
}

Vec2 ImmediateGui::FromScreen(Vec2 point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

}  // namespace pebblor
