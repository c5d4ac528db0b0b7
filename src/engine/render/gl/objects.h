// OpenGL's objects, each deleted with its owner.
#pragma once

#include <GLES3/gl31.h>

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace render::gl {

template <void (*kCreate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { kCreate(1, &name_); }
  ~Object() { kDelete(1, &name_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

class VertexStore {
 public:
  VertexStore();

  void Upload(const Geometry& geometry, GLenum usage);
  void Draw(std::size_t first_index, std::size_t end_index) const;
  std::size_t IndexCount() const { return index_count_; }

 private:
  std::size_t index_count_ = 0;
  Object<glGenVertexArrays, glDeleteVertexArrays> layout_;
  Object<glGenBuffers, glDeleteBuffers> vertices_;
  Object<glGenBuffers, glDeleteBuffers> indices_;
};

class Picture {
 public:
  explicit Picture(Image image);
  // One byte a pixel, read as the opacity of white.
  explicit Picture(int side);

  void UpdateCoverage(int side, int first_row, int end_row, const std::uint8_t* coverage);
  void Bind(bool repeats);

 private:
  void Allocate(GLenum format, int width, int height);

  Object<glGenTextures, glDeleteTextures> texture_;
  bool repeats_ = true;
};

// Where a picture goes: a part of the window, or of an off-screen buffer.
struct Viewport {
  GLuint framebuffer = 0;
  glm::ivec2 origin{0};
  glm::ivec2 size{1};
  std::optional<Rect> bounds;  // Of the picture, beyond which nothing is drawn.
  // With one depth a pixel, as the window has, so that scenes may go straight into it.
  bool has_depth = false;

  void Bind() const;
};

// A copy of the window's picture with its depths. Where little changes, only that part of it is
// drawn anew, and the whole then copied into the window, whose own pixels are lost at each frame.
class Canvas {
 public:
  explicit Canvas(glm::ivec2 size);

  Viewport View() const { return {.framebuffer = framebuffer_, .size = size, .has_depth = true}; }
  // Blackens the rest of the window.
  void CopyTo(const Viewport& window) const;

  const glm::ivec2 size;

 private:
  Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> color_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
};

// A picture that is drawn to be read back.
class Offscreen {
 public:
  explicit Offscreen(glm::ivec2 size);

  Viewport View() const { return {.framebuffer = framebuffer_, .size = size_}; }
  Image Read() const;

 private:
  glm::ivec2 size_;
  Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> color_;
};

// A picture drawn apart, with its clear parts, to be laid over the window in frame after frame.
class Sheet {
 public:
  explicit Sheet(glm::ivec2 size);

  Viewport View() const { return {.framebuffer = framebuffer_, .size = size}; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, color_); }

  const glm::ivec2 size;

 private:
  Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Object<glGenTextures, glDeleteTextures> color_;
};

// Where scenes are drawn, with four colours and depths a pixel.
class Samples {
 public:
  explicit Samples(glm::ivec2 capacity);

  // Its bottom left corner.
  Viewport View(glm::ivec2 size) const { return {.framebuffer = framebuffer_, .size = size}; }
  void BindColors() const { glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, color_); }

  const glm::ivec2 capacity;

 private:
  Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Object<glGenTextures, glDeleteTextures> color_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
};

}  // namespace render::gl
