// The life journal: a file with a line for every change of lives that the server should learn of.
// It is uploaded every five minutes, and what the server accepts leaves the file.
#pragma once

#include <optional>
#include <string>

#include "base/service.h"
#include "engine/scene/singleton.h"
#include "records/lives.h"
#include "state/ports.h"

namespace social {

class SyncLifeStateManager : public engine::Singleton<SyncLifeStateManager>,
                             public state::LifeJournalPort {
 public:
  void AddToSync(const records::SyncState& state) override;

  // A record can be owed: noted in the preferences, in the write that keeps the lives that it tells
  // of, before it is added. Each start adds what is still owed, unless the journal's last line
  // already tells the server the same count, which is all that the server keeps.
  static constexpr const char* kOwedRecordKey = "OwedLifeRecord";
  // The note: the record but its time.
  static std::string Owed(const records::SyncState& state);
  // Adds the record, and clears the note.
  void AddOwed(const records::SyncState& state);
  // One attempt to upload; nothing when the journal is empty or the game is offline.
  void TryLifeSync();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { port_.reset(); }

  engine::Routine RegisterEvents();
  void Append(const std::string& line);
  void AddWhatIsOwed();
  void RemoveSentLines();

  std::string syncFilePath;
  // The file as it stood at the upload that awaits its answer.
  std::string sent_;
  std::optional<base::Provided<state::LifeJournalPort>> port_;
};

}  // namespace social
