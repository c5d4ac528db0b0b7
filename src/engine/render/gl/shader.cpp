/*
 * Builds a GL program from one shared vertex shader and the fragment shader of the chosen kind,
 * then feeds it for each draw call. The constructor compiles, links and looks up the single
 * uniform array; Use packs the pass and the material into Uniforms and sends them in one go. The
 * struct and the shader's #define lines describe the same 21 items and have to change together.
 */
#include "engine/render/gl/shader.h"

#include <array>

#include "base/log.h"

namespace render::gl {
namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// Sent as one array, which is one call in place of a dozen. The shader names its items.
struct Uniforms {
  Mat4 model;
  Mat4 view_projection;
  // A Vec4 for each axis, as the array holds nothing narrower; the shader reads only xyz.
  std::array<Vec4, 3> normal_axes;
  engine::Color tint;
  engine::Color emissive;
  Vec4 texture_window;
  // Holds lit, gloss and covers, in x, y and z.
  Vec4 surface;
  // With w = 1 this is the eye's position; with w = 0 the vertex's place drops out and xyz is one
  // direction for the whole scene.
  Vec4 eye;
  Vec4 to_sun;
  // Takes up items 17 to 19: sun, shade and rim.
  Daylight daylight;
  Vec4 fringe;
};

// The fringe moves a vertex along its normal's xy and is multiplied by w so that the perspective
// divide cancels out. A glow of 1 keeps a vertex's own colour whatever the light. The floor of
// 0.001 keeps pow away from negative bases, for which it is undefined.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;

uniform vec4 u[21];
#define model mat4(u[0], u[1], u[2], u[3])
#define view_projection mat4(u[4], u[5], u[6], u[7])
#define normal_axes mat3(u[8].xyz, u[9].xyz, u[10].xyz)
#define tint u[11]
#define emissive u[12].rgb
#define texture_window u[13]
#define lit u[14].x
#define gloss u[14].y
#define covers u[14].z
#define eye u[15]
#define to_sun u[16].xyz
#define sun u[17].rgb
#define shade u[18].rgb
#define rim u[19].rgb
#define fringe u[20].xy

out vec4 shown;
out vec2 texel;

void main() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = view_projection * world;
  gl_Position.xy += normal.xy * fringe * gl_Position.w;

  vec4 own = color * tint;
  vec3 rgb = own.rgb;
  if (lit > 0.0) {
    vec3 n = normalize(normal_axes * normal);
    vec3 to_eye = normalize(eye.xyz - world.xyz * eye.w);
    // The light wraps well around a shape, which makes it look soft.
    vec3 light = mix(shade, sun, smoothstep(-0.45, 1.0, dot(n, to_sun)));
    float grazing = 1.0 - abs(dot(n, to_eye));
    float highlight = pow(max(dot(n, normalize(to_sun + to_eye)), 0.001), 24.0);
    rgb = mix(rgb * light + rim * grazing * grazing + gloss * highlight, rgb, glow);
  }
  // Premultiplied, so one blend serves both: what is added simply covers nothing.
  shown = vec4(min(rgb + emissive, 1.0), covers) * own.a;
  texel = uv * texture_window.xy + texture_window.zw;
}
)";

// In the order of Shader::Kind.
constexpr std::array kFragmentShaders{R"(
in vec4 shown;
out vec4 pixel;
void main() { pixel = shown; }
)",
                                      R"(
in vec4 shown;
in vec2 texel;
out vec4 pixel;
uniform sampler2D picture;
void main() { pixel = shown * texture(picture, vec2(texel.x, 1.0 - texel.y)); }
)",
                                      R"(
in vec2 texel;
out vec4 pixel;
uniform lowp sampler2DMS samples;
vec4 at(int index) { return texelFetch(samples, ivec2(texel), index); }
void main() { pixel = (at(0) + at(1) + at(2) + at(3)) * 0.25; }
)",
                                      R"(
in vec2 texel;
out vec4 pixel;
uniform lowp sampler2D picture;
void main() { pixel = texelFetch(picture, ivec2(texel), 0); }
)"};

void Attach(GLuint program, GLenum stage, const char* source) {
  // The #version line must come first, so it is joined on here, ahead of the source's leading line
  // break.
  const std::array parts{"#version 310 es\nprecision highp float;\n", source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

// These keep normals upright on a squashed model; the shader restores their length.
std::array<Vec4, 3> NormalAxes(const Mat4& model) {
  const Vec3 x = model[0];
  const Vec3 y = model[1];
  const Vec3 z = model[2];
  // The cross products turn inwards when a model is mirrored, and the sign turns them back. For a
  // model stretched to (2, 1, 1) the axes are (1, 0, 0), (0, 2, 0) and (0, 0, 2), so normals lean
  // away from the stretch. Nothing is divided, so a model flattened to no thickness is no special
  // case.
  const float sign = glm::dot(glm::cross(x, y), z) < 0 ? -1 : 1;
  return {Vec4(glm::cross(y, z), 0) * sign, Vec4(glm::cross(z, x), 0) * sign,
          Vec4(glm::cross(x, y), 0) * sign};
}

}  // namespace

Shader::Shader(Kind kind) {
  Attach(program_, GL_VERTEX_SHADER, kVertexShader);
  Attach(program_, GL_FRAGMENT_SHADER, kFragmentShaders[static_cast<int>(kind)]);
  glLinkProgram(program_);
  uniforms_ = glGetUniformLocation(program_, "u");
  // A failed compile or link ends up here too, since a program that did not link has no uniform
  // locations.
  if (uniforms_ < 0) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program_, reason.size(), nullptr, reason.data());
    base::LogError("The graphics driver refused the game's shader: {}", reason.data());
  }
}

void Shader::Use(const Pass& pass, const DrawCall& call, engine::Vec2 picture_size) const {
  const Material& material = call.material;
  // Clip space is 2 wide, so a fringe of 2 / picture_size is one pixel: 0.002 for a width of 1000.
  const Uniforms uniforms{
      .model = call.model,
      .view_projection = pass.view_projection,
      .normal_axes = NormalAxes(call.model),
      .tint = material.tint,
      .emissive = material.emissive,
      .texture_window = {material.texture_scale, material.texture_offset},
      .surface = {material.lit, material.gloss, material.blend != Blend::kAdditive, 0},
      .eye = pass.eye,
      .to_sun = {pass.to_sun, 0},
      .daylight = pass.daylight,
      .fringe = call.has_fringes ? Vec4(2.f / picture_size, 0, 0) : Vec4(0)};
  static_assert(sizeof(Uniforms) == 21 * sizeof(Vec4));
  glUseProgram(program_);
  // The count is in vec4 items, not floats.
  glUniform4fv(uniforms_, sizeof(Uniforms) / sizeof(Vec4),
               reinterpret_cast<const float*>(&uniforms));
}

}  // namespace render::gl
