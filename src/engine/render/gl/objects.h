// OpenGL's objects, each deleted with its owner.
#pragma once

#include <GLES3/gl3.h>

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

 private:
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

// Something to draw into.
class Target {
 public:
  // One with several samples a pixel is for scenes, and has a depth buffer.
  Target(int width, int height, bool multisampled);

  void Bind() const;
  // To the framebuffer of that name, with its bottom left corner at (x, y).
  void CopyTo(GLuint framebuffer, int x = 0, int y = 0) const;
  void CopyTo(const Target& other) const { CopyTo(other.framebuffer_); }
  Image Read() const;

  const int width;
  const int height;

 private:
  Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> color_;
  Object<glGenRenderbuffers, glDeleteRenderbuffers> depth_;
};

}  // namespace render::gl
