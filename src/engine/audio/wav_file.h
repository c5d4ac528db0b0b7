#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace audio {

// A WAV file that stays on disk: music is megabytes long, and is read only as it is played.
class WavFile {
 public:
  // Reads only the headers.
  explicit WavFile(const std::string& path);

  // False for a missing or damaged file.
  explicit operator bool() const { return size_ > 0; }
  float Seconds() const { return *this ? static_cast<float>(size_) / bytes_a_second_ : 0; }
  bool IsStereo16BitAt(std::uint32_t rate) const;

  // The next samples, going on from the start after the end. What cannot be read is silence.
  void ReadLooping(std::span<char> bytes);

 private:
  std::uint32_t ReadNumber(int size);

  std::ifstream file_;
  std::uint32_t channels_ = 0;
  std::uint32_t rate_ = 0;
  std::uint32_t bytes_a_second_ = 0;
  std::streamoff start_ = 0;
  std::size_t size_ = 0;
  std::size_t position_ = 0;
};

}  // namespace audio
