// A looping piece of music, written down step by step. A step is an eighth note: "-" holds the
// note before, "." is a rest, and "|" ends a bar. A bar of the wrong length throws.
#pragma once

#include <map>

#include "synth/instruments.h"
#include "synth/mix.h"

namespace synth {

struct Player {
  Instrument instrument = nullptr;
  double gain = 1;
  double pan = 0;
  int transpose = 0;
  double strum = 0;  // Seconds between the notes of a chord.
  double echo = 0;   // The strength of a repeat three steps later, on the other side.
};

class Song {
 public:
  struct Meter {
    double beats_a_minute = 100;
    int steps_a_bar = 8;
    double swing = 0;  // The part of a step by which every second one is late.
  };

  // One chord a bar, as in "C Am7 Fmaj7 G7"; that sets the song's length.
  Song(Meter meter, std::string_view chords);

  // Notes by name, from that bar on: "E5 - G5 . | C6 - - -".
  void Melody(const Player& player, std::string_view notes, int first_bar = 0);
  // The same bars over and over. A step names notes of the bar's chord, counted up from 0 for the
  // first one at or above `lowest`: "0 - 123 .".
  void Chords(const Player& player, std::string_view lowest, std::string_view pattern);
  // The same, but 0 is the chord's root.
  void Bass(const Player& player, std::string_view lowest, std::string_view pattern);
  // Over and over, with "X" for a strong hit and "x" for a weak one.
  void Drum(const Wave& hit, double gain, double pan, std::string_view pattern);
  // A sound of the surroundings; `bar` may have a fraction.
  void Scenery(const Wave& sound, double bar, double gain, double pan);

  Mix Finish(double room_seconds, double wetness);

 private:
  struct Chord {
    int root;
    std::vector<int> intervals;
  };

  struct Event {
    std::string name;
    int step = 0;
    int length = 1;
  };

  static Chord ParseChord(std::string_view name);
  std::vector<Event> Parse(std::string_view steps) const;
  std::vector<Event> Repeated(std::string_view pattern) const;
  void Accompany(const Player& player, int lowest, bool from_root, std::string_view pattern);
  void Sound(const Player& player, int key, const Event& event, double delay);
  double StepLength() const { return 30 / meter_.beats_a_minute; }
  double TimeOf(int step) const;
  int StepCount() const { return static_cast<int>(chords_.size()) * meter_.steps_a_bar; }

  Meter meter_;
  std::vector<Chord> chords_;
  Mix mix_;
  // By key and length.
  std::map<Instrument, std::map<std::pair<int, int>, Wave>> notes_;
};

}  // namespace synth
