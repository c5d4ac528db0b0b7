/*
 * Walks the chunks of a WAV file to find its samples, and then reads those round and round. The
 * size stays 0, and the file tests false, unless a data chunk comes after a format with a byte
 * rate.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>

namespace audio {

WavFile::WavFile(const std::string& path) : file_(path, std::ios::binary) {
  constexpr int kFirstChunk = 12;
  std::string kind(4, ' ');
  for (file_.seekg(kFirstChunk); file_.read(kind.data(), 4);) {
    const std::uint32_t size = ReadNumber(4);
    const std::streamoff body = file_.tellg();
    if (kind == "data" && bytes_a_second_ > 0) {
      start_ = body;
      size_ = size;
      return;
    }
    if (kind == "fmt ") {
      ReadNumber(2);  // The encoding.
      channels_ = ReadNumber(2);
      rate_ = ReadNumber(4);
      bytes_a_second_ = ReadNumber(4);
    }
    // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
    file_.seekg(body + size + size % 2);
  }
}

bool WavFile::IsStereo16BitAt(std::uint32_t rate) const {
  // Two channels of two bytes make 4 bytes a sample, so 44,100 needs 176,400 bytes a second.
  return *this && channels_ == 2 && rate_ == rate && bytes_a_second_ == 4 * rate;
}

void WavFile::ReadLooping(std::span<char> bytes) {
  std::ranges::fill(bytes, 0);
  while (*this && !bytes.empty()) {
    const std::size_t count = std::min(bytes.size(), size_ - position_);
    file_.read(bytes.data(), count);
    bytes = bytes.subspan(count);
    position_ = (position_ + count) % size_;
    if (position_ == 0) {
      // A short read leaves the stream failed, and it would refuse the seek and all later reads.
      file_.clear();
      file_.seekg(start_);
    }
  }
}

std::uint32_t WavFile::ReadNumber(int size) {
  std::uint32_t number = 0;
  // The lowest byte comes first: 0x44, 0xAC gives 0xAC44, which is 44,100.
  for (int i = 0; i < size; ++i) number |= (file_.get() & 0xFFu) << 8 * i;
  return number;
}

}  // namespace audio
