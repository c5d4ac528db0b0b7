/*
 * Turns tunes written as text into one looping mix. The constructor reads the chords, which fix
 * the length of the loop. The parts then go in, in any order: Parse turns their text into events
 * counted in steps, Repeated spreads a pattern over the whole loop, and Accompany picks its keys
 * from the chord of each bar. Sound renders the notes and lays them into the shared mix, and
 * Finish, which must come last, adds the room and gives the mix away.
 */
#include "synth/song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/text.h"

namespace synth {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = base::Split(text, ' ');
  // Drops the empty words that spaces around bar lines and double spaces leave behind.
  std::erase(words, "");
  return words;
}

// No two notes are equally strong, and those on the beat lead.
double Touch(int step, int key) {
  // The sine only serves as a scatter of up to 8% either way. It depends on nothing but the step
  // and the key, so each build gives the same result.
  return (step % 2 == 0 ? 1 : 0.85) * (1 + 0.08 * std::sin(step * 12.9898 + key * 78.233));
}

}  // namespace

Song::Song(Meter meter, std::string_view chords) : meter_(meter) {
  for (const std::string& name : Words(chords)) chords_.push_back(ParseChord(name));
  mix_ = Mix::Loop(TimeOf(StepCount()));
}

void Song::Melody(const Player& player, std::string_view notes, int first_bar) {
  for (Event event : Parse(notes)) {
    event.step += first_bar * meter_.steps_a_bar;
    // Only the start of a note is checked. One held past the last bar wraps round to the start of
    // the loop.
    if (event.step >= StepCount()) throw std::invalid_argument("a melody outlasts its chords");
    Sound(player, KeyOf(event.name), event, 0);
  }
}

void Song::Chords(const Player& player, std::string_view lowest, std::string_view pattern) {
  Accompany(player, KeyOf(lowest), /*from_root=*/false, pattern);
}

void Song::Bass(const Player& player, std::string_view lowest, std::string_view pattern) {
  Accompany(player, KeyOf(lowest), /*from_root=*/true, pattern);
}

void Song::Drum(const Wave& hit, double gain, double pan, std::string_view pattern) {
  for (const Event& event : Repeated(pattern)) {
    // A soft hit off the beat comes to 0.55 * 0.85, or about 0.47, before the scatter.
    const double force = (event.name == "X" ? 1 : 0.55) * Touch(event.step, 0);
    mix_.Add(hit, TimeOf(event.step), gain * force, pan);
  }
}

void Song::Scenery(const Wave& sound, double bar, double gain, double pan) {
  // Takes fractions of a bar and leaves out the swing, as scenery does not follow the steps.
  mix_.Add(sound, bar * meter_.steps_a_bar * StepLength(), gain, pan);
}

Mix Song::Finish(double room_seconds, double wetness) {
  // Moves the mix out of the song, so nothing can be added or finished after this.
  return std::move(mix_.Reverberate(room_seconds, wetness));
}

Song::Chord Song::ParseChord(std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kKinds = {{"", {0, 4, 7}},
                                                                      {"m", {0, 3, 7}},
                                                                      {"7", {0, 4, 7, 10}},
                                                                      {"m7", {0, 3, 7, 10}},
                                                                      {"maj7", {0, 4, 7, 11}}};
  // The search starts after the letter of the root, so "F#m7" splits into "F#" and "m7". When
  // nothing but the root is there, the search finds no end and the size stands in for it: "Bb"
  // leaves an empty kind, a major chord. An unknown kind throws.
  const std::size_t kind = std::min(name.find_first_not_of("#b", 1), name.size());
  return {KeyOf(name.substr(0, kind)), kKinds.at(name.substr(kind))};
}

std::vector<Song::Event> Song::Parse(std::string_view steps) const {
  std::vector<Event> events;
  int step = 0;
  for (const std::string& bar : base::Split(steps, '|')) {
    const std::vector<std::string> words = Words(bar);
    // Every bar must be full, since the bar of an event is later found by dividing its step.
    if (std::ssize(words) != meter_.steps_a_bar) throw std::invalid_argument("a bad bar: " + bar);
    for (const std::string& word : words) {
      if (word == "-") {
        // Holds the latest note for a step more, across bar lines too. With no note before it the
        // index wraps round and `at` throws.
        ++events.at(events.size() - 1).length;
      } else if (word != ".") {
        events.push_back({word, step});
      }
      ++step;
    }
  }
  return events;
}

std::vector<Song::Event> Song::Repeated(std::string_view pattern) const {
  const std::vector<Event> once = Parse(pattern);
  // One bar more than there are bar lines, so a pattern must not end in one. The last round is cut
  // off at the end of the loop if it does not fit.
  const int period = (std::ranges::count(pattern, '|') + 1) * meter_.steps_a_bar;
  std::vector<Event> events;
  for (int start = 0; start < StepCount(); start += period) {
    for (Event event : once) {
      event.step += start;
      if (event.step < StepCount()) events.push_back(event);
    }
  }
  return events;
}

void Song::Accompany(const Player& player, int lowest, bool from_root, std::string_view pattern) {
  constexpr std::size_t kDigits = 10;
  for (const Event& event : Repeated(pattern)) {
    const Chord& chord = chords_[event.step / meter_.steps_a_bar];
    std::vector<int> keys;
    for (int key = lowest; keys.size() < kDigits; ++key) {
      // Below the root the remainder is negative and matches no interval but 0, so `lowest` should
      // not lie under the chord's root key.
      const int interval = (key - chord.root) % 12;
      // For a bass, skips the chord's other tones until the first root, so that digit 0 is the
      // root. After that every chord tone counts.
      const bool awaits_root = from_root && keys.empty() && interval != 0;
      if (!awaits_root && std::ranges::count(chord.intervals, interval)) keys.push_back(key);
    }
    for (std::size_t i = 0; i < event.name.size(); ++i) {
      // One character is one key, hence the ten keys above. Anything but a digit falls outside
      // them and throws.
      Sound(player, keys.at(event.name[i] - '0'), event, i * player.strum);
    }
  }
}

void Song::Sound(const Player& player, int key, const Event& event, double delay) {
  constexpr double kPanPerKey = 0.015;
  constexpr int kEchoSteps = 3;
  key += player.transpose;
  // Each note is rendered once for an instrument, key and length, and an empty wave means not yet.
  // Gain and pan stay out of the stored wave, as they differ from one use to the next.
  Wave& note = notes_[player.instrument][{key, event.length}];
  if (note.empty()) note = player.instrument(Hertz(key), event.length * StepLength());

  // As on a piano, higher notes sit further right; the bass stays in the middle.
  const double pan = player.pan + (key < KeyOf("E3") ? 0 : kPanPerKey * (key - KeyOf("G4")));
  const double gain = player.gain * Touch(event.step, key);
  mix_.Add(note, TimeOf(event.step) + delay, gain, pan);
  if (player.echo > 0) {
    // Timed by its own step and not by a fixed delay, so the echo keeps to the swing. Near the end
    // it wraps into the start of the loop.
    mix_.Add(note, TimeOf(event.step + kEchoSteps), gain * player.echo, pan > 0 ? -0.6 : 0.6);
  }
}

// Only odd steps are late: with a swing of 0.2, step 3 falls at 3.2 steps and step 4 at 4.
double Song::TimeOf(int step) const { return (step + step % 2 * meter_.swing) * StepLength(); }

}  // namespace synth
