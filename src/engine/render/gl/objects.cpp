/*
 * Fills vertex buffers and textures from memory and sets up the framebuffers that pictures are
 * drawn into. Geometry enters through VertexStore and images through Picture; Canvas copies its
 * result into a window, and Offscreen reads its result back as an Image. GL's current bindings are
 * shared state: constructors leave their objects bound, so methods bind what they need before
 * touching it. A GL context must be current throughout, creation and deletion included.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <cstddef>

namespace render::gl {
namespace {

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items, GLenum usage) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

VertexStore::VertexStore() {
  // The vertex array comes first, for it records the index buffer's binding and, at each
  // glVertexAttribPointer, the vertex buffer bound at that moment.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint location = 0;
  const auto describe = [&location](GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Locations count up from 0 in the order of the calls below, which has to match the vertex
    // shader's inputs. Bytes are normalised: a colour of 255 arrives as 1.0.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  describe(3, GL_FLOAT, offsetof(Vertex, position));
  describe(3, GL_FLOAT, offsetof(Vertex, normal));
  describe(2, GL_FLOAT, offsetof(Vertex, uv));
  describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(1, GL_FLOAT, offsetof(Vertex, glow));
}

void VertexStore::Upload(const Geometry& geometry, GLenum usage) {
  glBindVertexArray(layout_);
  // Binding the layout brings the index buffer back, but the vertex buffer's binding is no part of
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Fill(GL_ARRAY_BUFFER, geometry.vertices, usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, usage);
  index_count_ = geometry.indices.size();
}

// The range is half-open: 6 to 18 draws 12 indices, or four triangles, from byte 24 of the index
// buffer.
void VertexStore::Draw(std::size_t first_index, std::size_t end_index) const {
  glBindVertexArray(layout_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end_index - first_index), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t)));
}

Picture::Picture(Image image) {
  // Premultiplied, or filtering would pull the colour of clear pixels into the edges.
  for (Pixel& pixel : image.pixels) {
    // For example, 200 at opacity 128 becomes 200 * 128 / 255 = 100.
    for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b}) *part = *part * pixel.a / 255;
  }
  Allocate(GL_RGBA8, image.width, image.height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

Picture::Picture(int side) {
  Allocate(GL_R8, side, side);
  // A coverage of c then reads as (c, c, c, c), which is premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Picture::Allocate(GLenum format, int width, int height) {
  // repeats_ starts as true, which is GL's default, so this first bind does set clamping.
  Bind(false);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Picture::UpdateCoverage(int side, int first_row, int end_row, const std::uint8_t* coverage) {
  Bind(false);
  // `coverage` points at row 0 of the whole square, not at first_row.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, side, end_row - first_row, GL_RED,
                  GL_UNSIGNED_BYTE, coverage + first_row * side);
}

void Picture::Bind(bool repeats) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The wrap mode is kept in the texture itself, so it is set only when it changes.
  if (repeats == repeats_) return;
  repeats_ = repeats;
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Viewport::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
}

Samples::Samples(glm::ivec2 capacity) : capacity(capacity) {
  // The resolving shader averages exactly four samples, and the depths below need the same count
  // as the colours, or the framebuffer is incomplete.
  constexpr int kCount = 4;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  BindColors();
  glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kCount, GL_RGBA8, capacity.x, capacity.y,
                            true);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, color_,
                         0);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kCount, GL_DEPTH_COMPONENT16, capacity.x,
                                   capacity.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

Sheet::Sheet(glm::ivec2 size) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
}

Offscreen::Offscreen(glm::ivec2 size) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
}

Canvas::Canvas(glm::ivec2 size) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void Canvas::CopyTo(const Viewport& window) const {
  // A scissor would cut both the clear and the blit. It stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, window.framebuffer);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Only the read side moves to the canvas; the window stays bound for drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // The canvas's own size is used on both sides, so pixels are copied one to one without scaling.
  const glm::ivec2 end = window.origin + size;
  glBlitFramebuffer(0, 0, size.x, size.y, window.origin.x, window.origin.y, end.x, end.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  window.Bind();
}

Image Offscreen::Read() const {
  const int width = size_.x;
  const int height = size_.y;
  Image image(width, height);
  View().Bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL returns the bottom row first, so rows trade places around the middle; of 5 rows, the third
  // stays put.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
  }
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace render::gl
