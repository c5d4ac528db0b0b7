// A line of text as the fonts' own tables lay it out: letters joined and kerned, marks placed over
// them, and each run of a right-to-left script turned round as the bidirectional rules say.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/frame/typeface.h"

namespace render {

struct ShapedGlyph {
  FaceId face = 0;
  std::uint32_t glyph = 0;    // 0 is the face's missing-letter box.
  std::uint32_t cluster = 0;  // The byte of the text where the letters it draws begin.
  // For size 1, from the pen, which then moves on by `advance`.
  float x_offset = 0;
  float y_offset = 0;
  float advance = 0;
  bool right_to_left = false;  // Drawn in a run that reads from the right.
};

struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;  // From left to right, as drawn.
  float width = 0;
  // The bytes at which a user-perceived character begins, in order, and the text's size.
  std::vector<std::size_t> characters;
  // The bytes of the text that its glyphs draw: all of them, unless the text is longer than any
  // line a screen shows, when an ellipsis at the end stands for the rest.
  std::size_t laid_out = 0;
};

// Of one line, the code points that are shaped: far more than any screen shows on a line. An
// ellipsis stands for the rest, so that no text costs more than that to measure or draw.
inline constexpr std::size_t kMostShapedCodePoints = 2048;

// Kept with the text it came from, so that a line that is drawn again is not shaped again. What
// is kept takes a few megabytes at most, and a line too large for that is not kept.
std::shared_ptr<const ShapedLine> Shape(Font font, std::string_view line);

// How many lines have been shaped since the program started: those that the keeping spared do not
// count.
std::uint64_t ShapedLineCount();
// What the lines kept take, near enough.
std::size_t KeptLineBytes();

// The work that laying out text has done since the program started, counted where it is done:
// whatever grows with the length of a text, and not with what a screen shows of it, shows here on
// any machine.
struct TextWork {
  std::uint64_t read = 0;    // Code points decoded, to shape a line or to find its bounds.
  std::uint64_t shaped = 0;  // Units handed to the fonts' tables.
  std::uint64_t lines = 0;   // Lines that breaking made.
};
TextWork& TextWorkDone();

struct TextBounds {
  // The bytes at which each user-perceived character begins, and the text's size.
  std::vector<std::size_t> characters;
  // The bytes after which a line may end, where its scripts allow: after a space, between two
  // Chinese characters, after a hyphen. The text's size is the last.
  std::vector<std::size_t> breaks;
};

TextBounds BoundsOf(std::string_view text);

// A paragraph laid out once: where its characters begin and its lines may end, and the direction
// of each of its letters as the bidirectional rules give them over the paragraph as a whole, which
// reads the way its first letter that has a direction reads, outside any isolate.
class Paragraph {
 public:
  explicit Paragraph(std::string_view text);
  ~Paragraph();
  Paragraph(const Paragraph&) = delete;
  Paragraph& operator=(const Paragraph&) = delete;

  const TextBounds& Bounds() const { return bounds_; }

  // The bytes [from, to) of the paragraph, the characters of a line of it, as a line of their own
  // that is drawn as the paragraph draws them: each letter in the order and the direction that the
  // whole gives it. Marks of direction, which draw nothing, go where the line alone would read
  // otherwise. An ellipsis put after it stands at the line's end.
  std::string Line(std::size_t from, std::size_t to) const;

 private:
  struct Resolved;

  std::string_view text_;
  TextBounds bounds_;
  std::unique_ptr<Resolved> resolved_;
};

}  // namespace render
