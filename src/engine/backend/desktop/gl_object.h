#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace pebblor {

/// Owns one OpenGL object. It must go before the context does.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
  GlObject& operator=(GlObject other) noexcept;
  ~GlObject();

  operator GLuint() const { return id; }

 private:
  Kind kind = Kind::Buffer;
  GLuint id = 0;
};

/// Something to draw into, with or without colour and depth. Both are textures unless it is multisampled.
struct GlTarget {
  struct Format {
    int width = 0;
    int height = 0;
    bool color = true;
    bool depth = false;
    int samples = 1;

    bool operator==(const Format&) const = default;
  };

  /// Makes it the target of drawing, after building it anew if its format has changed.
  void Bind(const Format& wanted);
  /// Copies the buffers named by a mask to a target of the same size, resolving samples.
  void CopyTo(const GlTarget& other, GLbitfield buffers) const;

  Format format;
  GlObject framebuffer;
  GlObject color;
  GlObject depth;
};

}  // namespace pebblor
