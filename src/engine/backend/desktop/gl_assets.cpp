/*
 * Looks up the graphics card's copy of an asset by the identity of the original, and uploads it
 * again when the revision stored with the copy differs. Upload, UploadMesh, Fill and Describe act
 * on whatever OpenGL has bound at that moment, so each caller binds first. DropOrphans clears out
 * textures and meshes, while shader programs stay for the life of the object. All of it,
 * destruction included, needs a current OpenGL context.
 */
#include "engine/backend/desktop/gl_assets.h"

#include <cstddef>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

/// As common.glsl numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

/// Leans towards the larger mipmap, which keeps icons crisp.
constexpr float kMipmapBias = -0.5f;
constexpr float kAnisotropy = 8;

// With a buffer bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Stores the attribute in the bound vertex array, together with the buffer that is bound to
// GL_ARRAY_BUFFER now.
template <class Vertex>
void Describe(Attribute attribute, int floats, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& values) {
  glBufferData(buffer, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_DYNAMIC_DRAW);
}

void UploadMesh(const Mesh& mesh) {
  // The submeshes lie end to end in one index buffer, in the order that Draw relies on to find
  // where each starts.
  Mesh::Indices all;
  for (const Mesh::Indices& indices : mesh.SubMeshes()) all.insert(all.end(), indices.begin(), indices.end());
  Fill(GL_ARRAY_BUFFER, mesh.Vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, all);
  Describe<MeshVertex>(kPosition, 3, offsetof(MeshVertex, position));
  Describe<MeshVertex>(kNormal, 3, offsetof(MeshVertex, normal));
  Describe<MeshVertex>(kUv, 2, offsetof(MeshVertex, uv));
  Describe<MeshVertex>(kColor, 4, offsetof(MeshVertex, color));
}

/// Filtering straight alpha would bleed the colour of invisible pixels into edges.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
  for (std::uint8_t *pixel = result.data(), *end = pixel + result.size(); pixel != end; pixel += 4) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves
    // a colour as it is, and alpha 0 makes it 0.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return result;
}

}  // namespace

GlAssets::GlAssets() {
  constexpr std::uint32_t kWhite = 0xFFFFFFFF;
  // Rows are packed tightly. With the default alignment of 4, a one-byte texture 5 pixels wide
  // would be read as if its rows took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

  // The layout can be described while the buffers are still empty, since refilling a buffer later
  // keeps its name. The normal's slot carries the weight here.
  batchBuffers.Bind();
  Describe<DrawVertex>(kPosition, 2, offsetof(DrawVertex, position));
  Describe<DrawVertex>(kNormal, 1, offsetof(DrawVertex, weight));
  Describe<DrawVertex>(kUv, 2, offsetof(DrawVertex, uv));
  Describe<DrawVertex>(kColor, 4, offsetof(DrawVertex, color));
}

const GlProgram* GlAssets::Program(const std::string& shader, const List<std::string>& macros) {
  // A new entry starts empty and stays so if compiling fails, so the next request finds it and
  // does not try again. Map entries do not move, which keeps the returned pointers valid as more
  // programs are added.
  const auto [entry, isNew] = programs.try_emplace(shader + " " + Join(macros, " "));
  std::optional<GlProgram>& program = entry->second;
  if (isNew) Guarded("shader " + shader, [&] { program.emplace(shader, macros); });
  return program ? &*program : nullptr;
}

void GlAssets::Bind(Ref<Texture> texture) {
  if (!texture) return glBindTexture(GL_TEXTURE_2D, white);
  // A first use creates a copy without a revision, which equals no real one and so leads to the
  // upload.
  TextureCopy& copy = textures[texture.Identity()];
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (copy.revision == texture->Revision()) return;
  copy.original = texture;
  copy.revision = texture->Revision();
  Upload(*texture);
}

void GlAssets::Draw(Ref<Mesh> mesh, int subMesh) {
  MeshCopy& copy = meshes[mesh.Identity()];
  // Must come before UploadMesh, which writes into the bound buffers and vertex array.
  copy.buffers.Bind();
  if (copy.revision != mesh->Revision()) {
    copy.original = mesh;
    copy.revision = mesh->Revision();
    UploadMesh(*mesh);
  }
  std::size_t first = 0;
  // With submeshes of 36 and 12 indices, the second starts at index 36, which is byte 144.
  for (int i = 0; i < subMesh; ++i) first += mesh->SubMeshes()[i].size();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->SubMeshes()[subMesh].size()), GL_UNSIGNED_INT,
                 Offset(first * sizeof(std::uint32_t)));
}

void GlAssets::Draw(const DrawBatch& batch) {
  batchBuffers.Bind();
  Fill(GL_ARRAY_BUFFER, batch.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlAssets::DropOrphans() {
  // The weak reference turns false once the original is gone; erasing the entry then deletes its
  // OpenGL objects.
  const auto isOrphan = [](const auto& entry) { return !entry.second.original; };
  std::erase_if(textures, isOrphan);
  std::erase_if(meshes, isOrphan);
}

void GlAssets::VertexBuffers::Bind() const {
  // The vertex array goes first because the index buffer binding is stored in it; the other way
  // round, the previous layout would receive these indices. The vertex buffer binding is not
  // stored there, and Fill needs it.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void GlAssets::Upload(const Texture& texture) const {
  const std::span<const std::uint8_t> bytes = texture.Bytes();
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.Format() == TextureFormat::Alpha) {
    // The single channel is read as red, green, blue and alpha alike, which amounts to white
    // already multiplied by its alpha, in line with the colour textures.
    constexpr GLint kAsWhite[] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kAsWhite);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               Premultiplied(bytes).data());
  // Builds the smaller levels from the one just uploaded, so it has to follow every upload; the
  // filter set next reads them.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  if (anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
}

}  // namespace pebblor
