// Small helpers from the messenger side of the stack: a random text, a chat-style time label, every
// ordering of some characters, and two holders that nothing fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xmpp {

class HelperFunctions {
 public:
  // `length` characters of `characterSet`, none when it is empty. Drawn from an ordinary
  // generator: never for anything secret.
  static std::string GetRandomNumber(int length, std::string_view characterSet);
  // A moment in seconds since 1970, as a chat shows it: the time today, "We 3:07 PM" within the
  // week, "5 Jun 3:07 PM" within the year, and the short date before it. A moment still to come
  // is shown as now.
  static std::string GetTimeFormat(std::int64_t totalSeconds);
};

// Every ordering of a set of characters:
//
//   recursion.InputSet(recursion.MakeCharArray("abc"));
//   recursion.CalcPermutation(0);  // Permutations() holds abc, acb, bac, cab, bca, cba
class Recursion {
 public:
  std::string MakeCharArray(std::string_view text);
  // Throws std::out_of_range for a position beyond the characters, or characters other than
  // those that MakeCharArray prepared for. No characters give no orderings.
  void CalcPermutation(int k);
  void OutputPermutation(const std::vector<int>& values);

  const std::string& InputSet() const { return inputSet; }
  void InputSet(std::string characters) { inputSet = std::move(characters); }
  int PermutationCount() const { return permutationCount; }
  void PermutationCount(int count) { permutationCount = count; }
  const std::vector<std::string>& Permutations() const { return permutations; }

 private:
  int elementLevel = -1;
  int numberOfElements = 0;
  std::vector<int> permutationValue;
  std::string inputSet;
  int permutationCount = 0;
  std::vector<std::string> permutations;
};

// Settings of a video call that nothing here places.
class ConnectionInterface {
 public:
  static constexpr int kSlots = 5;

  bool IsH264Enabled() const { return h264Enabled; }

 private:
  std::array<char, kSlots> mBuf{};
  std::array<int, kSlots> mBufHt{};
  std::array<int, kSlots> mBufWid{};
  bool h264Enabled = false;
};

// The game's common tasks: none yet.
class GameConstants {};

}  // namespace xmpp
