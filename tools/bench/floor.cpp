/*
 * Paints a fixed scene with bare OpenGL ES calls: one program, linked on first use, draws three
 * blended quads in a single instanced call, with no vertex data to set up.
 */
#include "bench/floor.h"

#include <GLES3/gl3.h>

namespace bench {
namespace {

// Each instance is one layer: a quad with a gradient.
constexpr const char* kVertexShader = R"(#version 300 es
out vec4 color;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  color = vec4(corner, float(gl_InstanceID) / 2.0, 1.0) * 0.5;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

GLuint MakeProgram() {
  const GLuint program = glCreateProgram();
  const auto attach = [program](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  attach(GL_VERTEX_SHADER, kVertexShader);
  attach(GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  return program;
}

}  // namespace

void PaintThreeLayers(int width, int height) {
  // Built by the first call, which therefore takes longer, and kept for the later ones.
  static const GLuint program = MakeProgram();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glUseProgram(program);
  glBindVertexArray(0);
  glClear(GL_COLOR_BUFFER_BIT);
  // The shader makes the corners from the vertex number: 0 to 3 give (0,0), (1,0), (0,1) and
  // (1,1).
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, 3);
  glFinish();
}

}  // namespace bench
