#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/backend/desktop/gl_object.h"
#include "engine/backend/desktop/gl_program.h"
#include "engine/core/ref.h"

namespace pebblor {

class Mesh;
class Texture;
struct DrawBatch;

/// The graphics card's copies of shaders, textures and meshes. Each is made at first use, renewed when its original
/// has changed, and dropped when its original has gone.
class GlAssets {
 public:
  GlAssets();

  /// None for a shader that does not compile, which is logged once.
  const GlProgram* Program(const std::string& shader, const List<std::string>& macros = {});
  /// Binds to the active unit; no texture means plain white.
  void Bind(Ref<Texture> texture);
  void Draw(Ref<Mesh> mesh, int subMesh = 0);
  void Draw(const DrawBatch& batch);
  void DropOrphans();

  /// Keeps textures sharp at a slant.
  bool anisotropic = false;

 private:
  struct TextureCopy {
    WeakRef<Texture> original;
    GlObject texture{GlObject::Kind::Texture};
    std::optional<int> revision;
  };

  struct VertexBuffers {
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};

    void Bind() const;
  };

  struct MeshCopy {
    WeakRef<Mesh> original;
    VertexBuffers buffers;
    std::optional<std::uint64_t> revision;
  };

  void Upload(const Texture& texture) const;

  std::map<std::string, std::optional<GlProgram>> programs;
  std::map<const void*, TextureCopy> textures;
  std::map<const void*, MeshCopy> meshes;
  GlObject white{GlObject::Kind::Texture};
  VertexBuffers batchBuffers;
};

}  // namespace pebblor
