#pragma once

#include <string>
#include <vector>

#include "engine/backend/desktop/gl_object.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class GlAssets;
class Material;
class Texture;

/// A shader of assets/shaders, compiled with a set of macros.
class GlProgram {
 public:
  static constexpr int kFrameBinding = 0;
  static constexpr int kShadowUnit = 15;

  /// Throws with the compiler's complaint.
  GlProgram(const std::string& shader, const List<std::string>& macros);

  /// Makes it current, with the material's values; a given texture takes the place of the main one.
  void Use(const Material* material, Ref<Texture> mainTexture, GlAssets& assets) const;
  /// These set a uniform of the current program, if it has one of that name.
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const;
  void SetTexture(const char* name, GLuint texture) const;

 private:
  struct Uniform {
    std::string name;
    GLint location = -1;
    GLenum type = GL_FLOAT;
    Vec4 initial;
    int textureUnit = 0;
  };

  void ReadUniforms();
  const Uniform* Find(const char* name) const;

  GlObject program{GlObject::Kind::Program};
  std::vector<Uniform> uniforms;
};

}  // namespace pebblor
