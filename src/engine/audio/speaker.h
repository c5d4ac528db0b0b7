// Where sound comes out. Sources use the one that is provided, and are silent when none is.
#pragma once

#include <memory>

#include "engine/audio/clip.h"

namespace audio {

// One playing of a clip. Destroying it ends the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;

  // Null when the clip cannot be played.
  virtual std::unique_ptr<Voice> Play(const Clip& clip, float volume, bool loop) = 0;
  // Silences everything, as while the game is minimised.
  virtual void SetMuted(bool muted) = 0;
};

// The machine's sound device, which must outlive the stage. Without one it plays nothing.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace audio
