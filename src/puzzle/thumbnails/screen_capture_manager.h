// Makes the small pictures of the level lists: it lays a level out as real cubes before a camera of
// its own, and keeps what that sees as a JPEG file under the level's id. It makes one at a time and
// drops the requests in between, so a list asks again until GetPuzzleTex has an answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace art {
class Sky;
}

namespace puzzle {

// It sits on the capture camera's node, "ThumbnailCamera". That camera is never enabled.
class ScreenCaptureManager : public engine::Component {
 public:
  // Of a thumbnail, in pixels.
  static constexpr int kWidth = 420;
  static constexpr int kHeight = 300;

  engine::Handle<engine::Node> PatternHolder;
  // It is active only while a picture is taken, or its sun would light the menu too.
  engine::Handle<art::Sky> sky;

  // Nothing for a text that is no decimal integer.
  static std::optional<int> ToInt(std::string_view text);

  // Null while the level has no thumbnail.
  render::TexturePtr GetPuzzleTex(const std::string& level_id) const;
  // What the camera sees now.
  render::TexturePtr GetPuzzleTex() const;

  // A question that does not read, or an id that is no plain file name, is logged and gets none.
  void CreatePuzzleTex(const std::string& level_id, const std::string& puzzle);
  void CreatePuzzle(const std::string& puzzle, const std::string& level_id) {
    CreatePuzzleTex(level_id, puzzle);
  }
  // Only lays the level out.
  void CreatePuzzle(const std::string& puzzle);
  // Removes the cubes, and gives up a capture that needs them.
  void DeleteOldPattern();

  bool isSavingTex() const { return capturing_.Running(); }

 private:
  void OnDisable() override { DeleteOldPattern(); }

  // False when the question does not read.
  bool LayOut(const std::string& puzzle);
  render::Image Photograph() const;
  engine::Routine Capture(std::string path);

  std::vector<engine::Handle<engine::Node>> createdCubes;
  engine::RoutineSlot capturing_;
};

}  // namespace puzzle
