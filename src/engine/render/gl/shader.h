#pragma once

#include <GLES3/gl3.h>

#include "engine/render/frame/frame.h"

namespace render::gl {

// The game's one shader, with three ways to colour a pixel. All lighting is done at the vertices:
// without a GPU, what a pixel costs decides the frame rate.
class Shader {
 public:
  enum class Kind {
    kPlain,
    kTextured,
    kResolving,  // The average of the samples at the pixel that the texture coordinates name.
    kCopying,    // The pixel of a picture that the texture coordinates name.
  };

  explicit Shader(Kind kind);
  ~Shader() { glDeleteProgram(program_); }
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use(const Pass& pass, const DrawCall& call, engine::Vec2 picture_size) const;

 private:
  GLuint program_ = glCreateProgram();
  GLint uniforms_ = -1;
};

}  // namespace render::gl
