#pragma once

#include <GLES3/gl3.h>

#include "engine/render/frame/frame.h"

namespace render::gl {

// The game's one shader, with or without a texture. All lighting is done at the vertices: without
// a GPU, what a pixel costs decides the frame rate.
class Shader {
 public:
  explicit Shader(bool textured);
  ~Shader() { glDeleteProgram(program_); }
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use(const Pass& pass, const DrawCall& call) const;

 private:
  GLuint program_ = glCreateProgram();
  GLint uniforms_ = -1;
};

}  // namespace render::gl
