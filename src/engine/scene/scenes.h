#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

// The scenes by name, and the change from one to the next. A change happens at the end of a frame:
// the old scene is destroyed, the new one is built inactive, activated and started.
class SceneLoader {
 public:
  // Tells when a scene asked for is in place, with all its components started.
  class Loading {
   public:
    bool Done() const { return *done_; }

   private:
    friend class Stage;

    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
  };

  // Scenes are numbered from 0 in the order they are added.
  void Add(Template scene) { scenes_.push_back(std::move(scene)); }

  // An unknown name is only logged. Loading the active scene builds it anew.
  Loading Load(std::string_view name);
  Loading LoadFirst() { return Load(scenes_.at(0).name); }
  // Fades out, loads and fades back in. Ignored while a fade is running.
  void FadeTo(std::string name, Color color = kWhite);
  bool IsFading() const { return fade_.has_value(); }
  // What to draw over everything; clear when no fade is running.
  Color FadeCover() const;

  // "" and -1 before the first scene.
  std::string ActiveName() const;
  int ActiveIndex() const { return active_; }

 private:
  friend class Stage;

  struct Fade {
    std::string scene;
    Color color;
    float cover = 0;
    bool leaving = true;
  };

  int IndexOf(std::string_view name) const;
  void StepFade(float delta);

  std::vector<Template> scenes_;
  int active_ = -1;
  std::optional<int> wanted_;
  Loading loading_;
  std::optional<Fade> fade_;
};

SceneLoader& Scenes();

}  // namespace engine
