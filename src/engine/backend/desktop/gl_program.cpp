/*
 * Turns shader text and a list of macros into a linked OpenGL program, and then lets draws set its
 * uniforms by name. The constructor assembles one source, compiles it once for each stage, links
 * it and records the active uniforms in a table. Use, the Set overloads and SetTexture look names
 * up in that table. Use makes the program current; the Set overloads write to whichever program is
 * current, so they must follow Use on the same object.
 */
#include "engine/backend/desktop/gl_program.h"

#include "engine/backend/desktop/gl_assets.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/material.h"
#include "engine/graphics/shader_variant.h"
#include "engine/graphics/texture.h"

namespace pebblor {
namespace {

constexpr int kMaxLogLength = 2048;
constexpr int kMaxNameLength = 128;

/// The text of a shader file, with each line `#include "name"` replaced by that file.
std::string ReadShader(const std::string& name) {
  constexpr std::string_view kInclude = "#include";
  std::string source;
  for (const std::string& line : Split(Files::Read(Files::AssetPath("shaders/" + name + ".glsl")), '\n')) {
    // Only a line that begins with the directive counts. What is left after it is trimmed to a
    // bare name, so `#include "noise"` reads shaders/noise.glsl. Files must not include each other
    // in a circle, as the recursion ends only at a file without includes.
    source += line.starts_with(kInclude) ? ReadShader(Trim(line.substr(kInclude.size()), " \"\r")) : line + "\n";
  }
  return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
  // GLSL wants the version ahead of all other code, so it goes in as a string of its own before
  // the macros. The stage macro lets one file hold both stages.
  const char* texts[] = {"#version 330 core\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                         source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(texts), texts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  char log[kMaxLogLength] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes with the program. Doing it before the throw
  // leaves no stray handle when compiling fails.
  glDeleteShader(shader);
  if (!compiled) throw Error(log);
}

Vec4 NumbersOf(const Material::Value* value, Vec4 fallback) {
  if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
  if (const auto* vector = std::get_if<Vec4>(value)) return *vector;
  if (const auto* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
  return fallback;
}

}  // namespace

GlProgram::GlProgram(const std::string& shader, const List<std::string>& macros) {
  std::string source;
  const Ref<ShaderVariant> variant = ShaderVariant::Find(shader);
  List<std::string> defined = macros;
  if (variant) defined.AddRange(variant->macros);
  for (const std::string& macro : defined) source += "#define " + macro + "\n";
  // A name that is no variant is taken for the name of the file itself.
  source += ReadShader("common") + ReadShader(variant ? variant->file : shader);
  AttachStage(program, GL_VERTEX_SHADER, source);
  AttachStage(program, GL_FRAGMENT_SHADER, source);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[kMaxLogLength] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw Error(log);
  }
  const GLuint frameBlock = glGetUniformBlockIndex(program, "Frame");
  // The linker drops a block that no stage uses, and then there is no index to bind.
  if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(program, frameBlock, kFrameBinding);
  ReadUniforms();
}

void GlProgram::Use(const Material* material, Ref<Texture> mainTexture, GlAssets& assets) const {
  glUseProgram(program);
  for (const Uniform& uniform : uniforms) {
    if (uniform.type == GL_SAMPLER_2D) {
      Ref<Texture> texture = uniform.name == property::kMainTexture ? mainTexture : nullptr;
      if (!texture && material) texture = material->GetTexture(uniform.name);
      glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
      assets.Bind(texture);
    } else if (uniform.type == GL_FLOAT || uniform.type == GL_FLOAT_VEC4) {
      const Material::Value* own = material ? material->Find(uniform.name) : nullptr;
      // The material's own value comes first, then the global one, then the shader's default.
      // Uniforms keep their values between draws, so without the default a value from the last
      // material would linger.
      const Vec4 value = NumbersOf(own ? own : Material::FindGlobal(uniform.name), uniform.initial);
      uniform.type == GL_FLOAT ? glUniform1f(uniform.location, value.x) : glUniform4fv(uniform.location, 1, &value.x);
    }
  }
}

void GlProgram::Set(const char* name, float value) const {
  if (const Uniform* uniform = Find(name)) glUniform1f(uniform->location, value);
}

void GlProgram::Set(const char* name, Vec4 value) const {
  if (const Uniform* uniform = Find(name)) glUniform4fv(uniform->location, 1, &value.x);
}

void GlProgram::Set(const char* name, const Mat4& value) const {
  if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

void GlProgram::SetTexture(const char* name, GLuint texture) const {
  const Uniform* uniform = Find(name);
  if (!uniform) return;
  glActiveTexture(GL_TEXTURE0 + uniform->textureUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GlProgram::ReadUniforms() {
  // glUniform1i below writes to the current program.
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[kMaxNameLength] = "";
    GLint arraySize = 0;
    Uniform uniform;
    glGetActiveUniform(program, i, sizeof name, nullptr, &arraySize, &uniform.type, name);
    uniform.name = name;
    uniform.location = glGetUniformLocation(program, name);
    // Members of a uniform block are listed as well, but have no location.
    if (uniform.location < 0) continue;
    if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
      // Plain samplers take units 0, 1, 2 and so on, and must stay below kShadowUnit, which is
      // kept for the shadow map.
      uniform.textureUnit = uniform.type == GL_SAMPLER_2D ? nextUnit++ : kShadowUnit;
      glUniform1i(uniform.location, uniform.textureUnit);
    } else if (uniform.type == GL_FLOAT || uniform.type == GL_FLOAT_VEC4) {
      // Read before anything has been set, this is the default written in the shader.
      glGetUniformfv(program, uniform.location, &uniform.initial.x);
    }
    uniforms.push_back(std::move(uniform));
  }
}

const GlProgram::Uniform* GlProgram::Find(const char* name) const {
  for (const Uniform& uniform : uniforms) {
    if (uniform.name == name) return &uniform;
  }
  return nullptr;
}

}  // namespace pebblor
