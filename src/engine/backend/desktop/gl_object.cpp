/*
 * Ties the lifetime of OpenGL objects to C++ values, and builds offscreen render targets out of
 * them. A GlObject makes its name in the constructor and deletes it in the destructor, so both
 * need a current context. GlTarget::Bind keeps its framebuffer while the wanted format stays the
 * same and rebuilds it with its attachments when that changes. CopyTo moves the contents to
 * another target, which is also how a multisampled picture becomes one that can be read as a
 * texture.
 */
#include "engine/backend/desktop/gl_object.h"

#include "engine/core/error.h"

namespace pebblor {
namespace {

// Attaches to the framebuffer bound at the moment. The caller must keep the returned object, as
// its destruction deletes the storage.
GlObject Attach(const GlTarget::Format& format, GLenum attachment) {
  const bool isDepth = attachment == GL_DEPTH_ATTACHMENT;
  const GLenum storage = isDepth ? GL_DEPTH_COMPONENT24 : GL_RGBA8;
  if (format.samples > 1) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.width, format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
  }
  GlObject texture(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The null pointer reserves storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage), format.width, format.height, 0,
               isDepth ? GL_DEPTH_COMPONENT : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

}  // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
}

// The parameter is this object's own value, so after the swap it holds the old name and deletes it
// when the call ends.
GlObject& GlObject::operator=(GlObject other) noexcept {
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  return *this;
}

GlObject::~GlObject() {
  // Zero is no object's name, so there is nothing to delete.
  if (id == 0) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
}

void GlTarget::Bind(const Format& wanted) {
  if (format == wanted) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  format = wanted;
  // Starting from a new framebuffer means that no attachment of the former format lingers; the
  // assignment deletes the old one.
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // A format without this buffer gets an empty object, which frees the one held before.
  color = format.color ? Attach(format, GL_COLOR_ATTACHMENT0) : GlObject();
  depth = format.depth ? Attach(format, GL_DEPTH_ATTACHMENT) : GlObject();
  if (!format.color) {
    // Without a colour attachment, as for a depth-only target, OpenGL 3.3 calls the framebuffer
    // incomplete unless drawing and reading of colour are turned off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("The graphics driver cannot draw a picture of this size");
  }
}

// Leaves this target bound for reading and the other for drawing, so the next pass has to bind its
// own.
void GlTarget::CopyTo(const GlTarget& other, GLbitfield buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  // Both rectangles are equal because resolving multisampled buffers does not allow scaling, and
  // depth can be copied with GL_NEAREST alone.
  glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, buffers, GL_NEAREST);
}

}  // namespace pebblor
