/*
 * Draws each frame into an off-screen picture, which can then be shown in the window or read back
 * as bytes. The world goes into a target of its own, with depth and perhaps several samples, in a
 * fixed order: shadows, opaque things, background, transparent things. It is then resolved into
 * the picture, and the screen's surfaces are drawn on top. OpenGL keeps its state from one draw to
 * the next, so each draw first sets blending, depth and culling for itself. Shaders read the
 * camera or screen values from one shared uniform buffer, which has to be refilled before the
 * draws that depend on it.
 */
#include "engine/backend/desktop/gl_renderer.h"

#include <glm/matrix.hpp>

#include "engine/core/text.h"
#include "engine/graphics/active_list.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skybox.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

constexpr int kSkyColumns = 64;
constexpr int kSkyRows = 36;
/// The widest blur, as a part of the screen's height.
constexpr float kBlurRadius = 0.009f;
/// Casters that have faded below this cast no shadow.
constexpr float kLeastShadowOpacity = 0.5f;
constexpr float kFarAway = 1e30f;

/// Covers clip space.
Ref<Mesh> BuildGrid(int columns, int rows) {
  auto grid = New<Mesh>();
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) {
      const int corner = grid->AddVertex({Vec3(Vec2(x, y) / Vec2(columns, rows) * 2.0f - 1.0f, 0)});
      // A row has columns + 1 corners, so the one below is corner - columns - 1. With 64 columns,
      // the first quad is made at corner 66, from corners 0, 65, 66 and 1.
      if (x > 0 && y > 0) grid->AddQuad(corner - columns - 2, corner - 1, corner, corner - columns - 1);
    }
  }
  return grid;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetDrawState(BlendMode blendMode, bool depthTest, bool cullBackFaces) {
  Switch(GL_BLEND, blendMode != BlendMode::Opaque);
  // The source factor is one, so shaders must give colours already multiplied by their opacity:
  // white at a quarter opacity is 0.25 in each channel.
  glBlendFunc(GL_ONE, blendMode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  // Only opaque things write depth. A caller that wants otherwise must call glDepthMask after this
  // method.
  glDepthMask(blendMode == BlendMode::Opaque);
  Switch(GL_DEPTH_TEST, depthTest);
  Switch(GL_CULL_FACE, cullBackFaces);
}

void SetViewport(const Rect& pixels) {
  glViewport(RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width), RoundToInt(pixels.height));
}

void ClearTo(Color color) {
  // glClear obeys the depth mask, and an earlier blended draw may have left it off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool HasVignette(const Camera& camera) {
  const List<Ref<RendererData>>& renderers = RenderPipeline::Current()->renderers;
  return camera.postProcessing && renderers.HasIndex(camera.rendererIndex) &&
         renderers[camera.rendererIndex]->IsActive(kVignetteFeature);
}

Ref<DepthOfField> BlurOf(const Camera& camera) {
  const List<Ref<PostProcessVolume>>& volumes = ActiveList<PostProcessVolume>::All();
  if (!camera.postProcessing || camera.orthographic || volumes.IsEmpty()) return nullptr;
  // Only the first active volume counts. The focus must lie nearer than the sharp distance, or the
  // strength in BlurBackground would come out as zero.
  const Ref<DepthOfField> blur = volumes[0]->depthOfField;
  return blur && blur->active && blur->focusDistance < blur->sharpDistance ? blur : nullptr;
}

float OpacityOf(const Material& material) {
  return material.HasProperty(property::kOpacity) ? material.GetFloat(property::kOpacity) : 1;
}

}  // namespace

GlRenderer::GlRenderer() : screenQuad(meshes::Quad({2, 2})), skyGrid(BuildGrid(kSkyColumns, kSkyRows)) {
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Depth is cleared to 1, and the default GL_LESS would reject anything drawn at exactly that
  // depth.
  glDepthFunc(GL_LEQUAL);
  // This binding lasts, so SetFrame only has to replace the buffer's contents.
  glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::kFrameBinding, frameBuffer);
  assets.anisotropic = !IsSoftware() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
}

void GlRenderer::DrawFrame() {
  assets.DropOrphans();
  // The picture has no depth and a single sample, so it can be read back directly and scaled when
  // it is shown.
  picture.Bind({Screen::Width(), Screen::Height()});
  if (const Ref<Camera> camera = Camera::Main()) {
    DrawWorld(*camera);
  } else {
    ClearTo(Color::kBlack);
  }
  // The camera may have covered only a part of the screen, and the shadow pass sets a viewport of
  // its own.
  glViewport(0, 0, Screen::Width(), Screen::Height());
  SetFrame(FrameUniforms::ForScreen());
  for (const Ref<DrawSurface> surface : ScreenSurfaces()) DrawSurfaceList(*surface, false);
}

void GlRenderer::Present(const Rect& place) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Blackens the whole window first, so that bars beside a smaller picture hold nothing from
  // earlier frames.
  ClearTo(Color::kBlack);
  const bool scaled = place.Size() != Screen::Size();
  glBlitFramebuffer(0, 0, picture.format.width, picture.format.height, RoundToInt(place.x), RoundToInt(place.y),
                    RoundToInt(place.XMax()), RoundToInt(place.YMax()), GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
}

std::vector<std::uint8_t> GlRenderer::ReadPicture() const {
  const int height = picture.format.height;
  const std::size_t rowBytes = static_cast<std::size_t>(picture.format.width) * 3;
  std::vector<std::uint8_t> bytes(rowBytes * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  // By default rows are padded to a multiple of 4 bytes. A width of 853 gives rows of 2559 bytes,
  // which would then be written as 2560 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, picture.format.width, height, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
  const auto row = [&](int index) { return bytes.data() + index * rowBytes; };
  // OpenGL gives the bottom row first, so rows are swapped end for end. Of five rows, 0 goes with
  // 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return bytes;
}

std::string GlRenderer::DeviceName() { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

bool GlRenderer::IsSoftware() { return Contains(DeviceName(), "llvmpipe") || Contains(DeviceName(), "softpipe"); }

void GlRenderer::DrawWorld(const Camera& camera) {
  const Ref<RenderPipeline> pipeline = RenderPipeline::Current();
  const RenderQueue queue = RenderQueue::Collect(camera);
  const FrameUniforms frame = FrameUniforms::ForCamera(camera, pipeline->shadowMapSize);
  SetFrame(frame);
  // This binds another target and viewport, so it has to come before the world is bound. The
  // shadow map then stays on its own texture unit for the draws that follow.
  if (frame.HasShadows()) DrawShadows(queue.opaque, pipeline->shadowMapSize);

  // The pipeline may ask for more samples than the device has.
  world.Bind({Screen::Width(), Screen::Height(), true, true, std::min(pipeline->antiAliasing, maxSamples)});
  ClearTo(Color::kBlack);
  SetViewport(camera.PixelRect());
  DrawOpaque(queue.opaque, camera);
  DrawTransparent(queue.transparent, camera);

  // Nothing below binds the picture by name, so the vignette and the surfaces rely on this copy
  // leaving its destination bound for drawing.
  world.CopyTo(picture, GL_COLOR_BUFFER_BIT);
  if (HasVignette(camera) && UseEffect("vignette")) assets.Draw(screenQuad);
}

void GlRenderer::DrawShadows(const List<RenderItem>& items, int mapSize) {
  // The calls below act on the active unit. Picking the shadow unit first leaves the map bound
  // where shaders expect it.
  glActiveTexture(GL_TEXTURE0 + GlProgram::kShadowUnit);
  shadowMap.Bind({.width = mapSize, .height = mapSize, .color = false, .depth = true});
  // Beyond the map's border nothing is in shadow.
  constexpr float kUnshadowed[] = {1, 1, 1, 1};
  glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
  // Makes a lookup return the result of a depth comparison, as shadow samplers need, instead of
  // the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kUnshadowed);
  glActiveTexture(GL_TEXTURE0);

  glViewport(0, 0, mapSize, mapSize);
  // Besides drawing both sides of each caster, this turns depth writes on, without which the clear
  // below would do nothing.
  SetDrawState(BlendMode::Opaque, true, false);
  glClear(GL_DEPTH_BUFFER_BIT);
  const GlProgram* program = assets.Program("shadow");
  // The map is already cleared by now, so without the shader nothing is in shadow.
  if (!program) return;
  program->Use(nullptr, nullptr, assets);
  for (const RenderItem& item : items) {
    // A caster at 0.4 is skipped, and one at 0.5 still counts. Materials without an opacity count
    // as 1.
    if (!item.castsShadows || OpacityOf(*item.material) < kLeastShadowOpacity) continue;
    program->Set("objectToWorld", item.geometry.toWorld);
    assets.Draw(item.geometry.mesh, item.subMesh);
  }
}

/// What blends, although it is queued as opaque, leaves no depth that would keep the background off it.
void GlRenderer::DrawOpaque(const List<RenderItem>& items, const Camera& camera) {
  for (const RenderItem& item : items) {
    if (item.material->blendMode == BlendMode::Opaque) DrawItem(item);
  }
  DrawBackground(camera);
  for (const RenderItem& item : items) {
    if (item.material->blendMode != BlendMode::Opaque) DrawItem(item);
  }
}

/// Fills the pixels that nothing opaque has covered.
void GlRenderer::DrawBackground(const Camera& camera) {
  const Ref<Skybox> sky = camera.GetGameObject()->GetComponent<Skybox>();
  const bool hasSky = sky && sky->IsEnabled() && sky->material;
  const GlProgram* program = assets.Program(hasSky ? sky->material->shader : "backdrop");
  if (!program) return;
  SetDrawState(BlendMode::Opaque, true, false);
  // Has to follow SetDrawState, which turns depth writes on for opaque drawing.
  glDepthMask(GL_FALSE);
  program->Use(hasSky ? sky->material.Get() : nullptr, nullptr, assets);
  const Color color = camera.backgroundColor;
  program->Set("backgroundColor", Vec4(color.r, color.g, color.b, 1));
  assets.Draw(hasSky ? skyGrid : screenQuad);
}

/// Blended things leave no depth, so the blur would take them for the background. Those that should stay sharp, which
/// include all surfaces with their texts, are therefore drawn after it.
void GlRenderer::DrawTransparent(const List<RenderItem>& items, const Camera& camera) {
  const Ref<DepthOfField> blur = BlurOf(camera);
  const auto isBlurred = [&](const RenderItem& item) {
    // Without a blur this is false for every item, so the second loop draws them all in their
    // order. With a sharp distance of 10, an item at depth 12 is drawn before the blur and one at
    // 8 after it.
    return blur && !item.surface && item.depth > blur->sharpDistance;
  };
  for (const RenderItem& item : items) {
    if (isBlurred(item)) DrawItem(item);
  }
  if (blur) BlurBackground(*blur, camera);
  for (const RenderItem& item : items) {
    if (!isBlurred(item)) DrawItem(item);
  }
}

void GlRenderer::BlurBackground(const DepthOfField& depthOfField, const Camera& camera) {
  blurSource.Bind({Screen::Width(), Screen::Height(), true, true});
  // A shader must not read the texture that it draws into, so it reads this copy, which also has
  // its samples resolved.
  world.CopyTo(blurSource, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The copy binds other framebuffers, and the blurred result belongs in the world.
  glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
  const GlProgram* program = UseEffect("depth_of_field");
  if (!program) return;
  program->SetTexture("depths", blurSource.depth);
  // Has to be the last texture set: it leaves its unit active, and the mipmap calls below act on
  // the texture bound there. The copy has just replaced the full-size level, so the smaller ones
  // are made anew each time.
  program->SetTexture("picture", blurSource.color);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The blur fades in as the two distances part. A focus at 2.25 with a sharp distance of 3 gives
  // 0.75, and a gap of 1 or more gives full strength.
  const float strength = Clamp01(depthOfField.sharpDistance - depthOfField.focusDistance);
  program->Set("focus", Vec4(depthOfField.focusDistance, strength, camera.nearClip, camera.farClip));
  // In pixels: a screen 1080 high gives 9.72.
  program->Set("radius", kBlurRadius * Screen::Size().y);
  assets.Draw(screenQuad);
}

void GlRenderer::DrawItem(const RenderItem& item) {
  if (item.surface) return DrawSurfaceList(*item.surface, true);
  const Material& material = *item.material;
  List<std::string> macros = material.keywords;
  if (material.blendMode == BlendMode::Opaque) macros.Add("OPAQUE");
  // The macros choose which build of the shader is used, so they must agree with the texture that
  // Use binds below.
  if (item.geometry.texture || material.GetTexture(property::kMainTexture)) macros.Add("TEXTURED");
  const GlProgram* program = assets.Program(material.shader, macros);
  if (!program) return;
  SetDrawState(material.blendMode, material.depthTest, !material.twoSided);
  if (material.blendWritesDepth) glDepthMask(GL_TRUE);
  // A mirroring transform, such as a scale of -1 along one axis, has a negative determinant and
  // turns the winding round. Without the switch, culling would remove the wrong side.
  glFrontFace(glm::determinant(item.geometry.toWorld) < 0 ? GL_CCW : GL_CW);
  program->Use(&material, item.geometry.texture, assets);
  program->Set("objectToWorld", item.geometry.toWorld);
  program->Set("receivesShadows", item.receivesShadows ? 1.0f : 0.0f);
  assets.Draw(item.geometry.mesh, item.subMesh);
}

void GlRenderer::DrawSurfaceList(DrawSurface& surface, bool inWorld) {
  const Mat4 toWorld = inWorld ? surface.ModelMatrix() : Mat4(1);
  for (const DrawBatch& batch : surface.GetDrawList().Batches()) {
    const DrawState& state = batch.state;
    List<std::string> macros;
    if (state.texture) macros.Add("TEXTURED");
    if (state.mode == DrawMode::Glyph) macros.Add("GLYPHS");
    const GlProgram* program = assets.Program(state.material ? state.material->shader : "canvas", macros);
    if (!program) continue;
    const bool adds = state.material && state.material->blendMode == BlendMode::Additive;
    // Surfaces always blend, even with an opaque material. Only those in the world are tested
    // against depth.
    SetDrawState(adds ? BlendMode::Additive : BlendMode::Alpha, inWorld, false);
    program->Use(state.material.Get(), state.texture, assets);
    program->Set("objectToWorld", toWorld);
    // The smallest corner comes first, then the largest. Without a clip, the rectangle reaches so
    // far that it cuts nothing off.
    program->Set("clipRect", state.clip ? Vec4(state.clip->Min(), state.clip->Max()) : Vec4(-1, -1, 1, 1) * kFarAway);
    assets.Draw(batch);
  }
}

/// Prepares a shader that is blended over the whole viewport.
const GlProgram* GlRenderer::UseEffect(const char* shader) {
  const GlProgram* program = assets.Program(shader);
  if (program) program->Use(nullptr, nullptr, assets);
  // Set even when there is no program, so callers have to check for null before they draw.
  SetDrawState(BlendMode::Alpha, false, false);
  return program;
}

void GlRenderer::SetFrame(const FrameUniforms& frame) {
  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
  // The bytes go up as they are, so the struct's layout must match the shaders' Frame block. Fresh
  // storage leaves draws already queued with the earlier values.
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

}  // namespace pebblor
