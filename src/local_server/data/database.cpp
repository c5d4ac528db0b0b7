/*
 * Opens the local server's SQLite file, sets up its tables and runs statements with bound values
 * on it. Opening steps down from a read-write database with a write-ahead log, to one that keeps
 * the log's index in memory, to a read-only view. Run, Select and SelectInt bind their values
 * through Prepare, and SelectOne takes the first row that Select gives. They share the one
 * connection in db_, so what they do inside the work given to Transact belongs to its transaction.
 * SQLite's exceptions leave as DatabaseError.
 */
#include "local_server/data/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

#include "base/log.h"
#include "base/numbers.h"

namespace local_server {
namespace {

// How long SQLite keeps trying for a lock that another connection holds before it reports busy.
constexpr int kBusyTimeoutMs = 2000;

// Times are milliseconds since 1970. Day 0 stands for "ever", any other for a date, as yyyymmdd.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  node TEXT NOT NULL,
  type TEXT NOT NULL,
  salt TEXT NOT NULL DEFAULT '',
  password_hash TEXT NOT NULL DEFAULT '',
  name TEXT NOT NULL DEFAULT '',
  gender TEXT NOT NULL DEFAULT '',
  avatar TEXT NOT NULL DEFAULT '',
  picture_hash TEXT NOT NULL DEFAULT '',
  push_token TEXT NOT NULL DEFAULT '',
  gems INTEGER NOT NULL CHECK (gems >= 0),
  first_step INTEGER NOT NULL CHECK (first_step >= 0),
  solve INTEGER NOT NULL CHECK (solve >= 0),
  max_life INTEGER NOT NULL,
  synced_lives INTEGER,
  former_guest INTEGER NOT NULL DEFAULT 0,
  UNIQUE (node, type));
CREATE TABLE IF NOT EXISTS pictures (
  account INTEGER PRIMARY KEY, base64 TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS progress (
  account INTEGER, world INTEGER, level INTEGER NOT NULL,
  PRIMARY KEY (account, world)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS counters (
  account INTEGER, name TEXT, day INTEGER, value INTEGER NOT NULL,
  PRIMARY KEY (account, name, day)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS claims (
  account INTEGER, goal TEXT, day INTEGER,
  PRIMARY KEY (account, goal, day)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS levels (
  number INTEGER PRIMARY KEY,
  id TEXT UNIQUE,
  creator INTEGER NOT NULL DEFAULT 0,
  grid TEXT NOT NULL,
  solution TEXT NOT NULL,
  world INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 0,
  plays INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS favourites (
  puzzle TEXT, account INTEGER,
  PRIMARY KEY (puzzle, account)) WITHOUT ROWID;
-- Every level that a player has ever made a favourite, so that marking one again counts no more.
CREATE TABLE IF NOT EXISTS favourites_ever (
  puzzle TEXT, account INTEGER,
  PRIMARY KEY (puzzle, account)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS challenges (
  puzzle TEXT, challenger INTEGER, receiver INTEGER,
  status TEXT NOT NULL,
  cost INTEGER NOT NULL,
  retry_cost INTEGER NOT NULL,
  deadline INTEGER NOT NULL,
  result TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (puzzle, challenger, receiver)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS running_challenges ON challenges (deadline) WHERE result = '';
CREATE TABLE IF NOT EXISTS life_asks (
  asker INTEGER, friend INTEGER, asked_at INTEGER NOT NULL, answered INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (asker, friend)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS life_gifts (
  receiver INTEGER, giver INTEGER, count INTEGER NOT NULL,
  PRIMARY KEY (receiver, giver)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS alerts (
  account INTEGER, type TEXT, id TEXT,
  friend TEXT NOT NULL, message TEXT NOT NULL, result TEXT NOT NULL, count INTEGER NOT NULL,
  UNIQUE (account, type, id));
CREATE TABLE IF NOT EXISTS invitations (
  account INTEGER, invited TEXT, request_id TEXT NOT NULL,
  PRIMARY KEY (account, invited)) WITHOUT ROWID;
)sql";

// Returns what the work returns, nothing included. Calls may nest, as when Run is used inside
// Transact: the caller still gets a DatabaseError.
auto Translating(auto work) {
  try {
    return work();
  } catch (const SQLite::Exception& exception) {
    throw DatabaseError(exception.what());
  }
}

// The file as a name that SQLite reads no parameters from, marked as one that nothing changes.
std::string ReadOnlyUri(const std::string& path) {
  std::string uri = "file:";
  for (const char letter : path) {
    // Left bare, '?' would begin the parameters, '#' would end the name and '%' would begin an
    // escape: "a#1.db" becomes "file:a%231.db?immutable=1".
    if (letter == '%' || letter == '?' || letter == '#') {
      uri += fmt::format("%{:02X}", letter);
    } else {
      uri += letter;
    }
  }
  return uri + "?immutable=1";
}

SQLite::Statement Prepare(SQLite::Database& db, const std::string& sql, Database::Values values) {
  SQLite::Statement statement(db, sql);
  // SQLite numbers parameters from 1, so the index goes up before each bind.
  int index = 0;
  for (const auto& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      // The bind copies the text, so the statement may outlive the caller's view.
      statement.bind(++index, std::string(*text));
    } else {
      statement.bind(++index, std::get<std::int64_t>(value));
    }
  }
  return statement;
}

}  // namespace

// A cell whose text is no number reads as 0, so a caller cannot tell it from a stored 0.
std::int64_t Row::Int(const std::string& column) const {
  return base::ParseInt64(Text(column)).value_or(0);
}

Database::Database(const std::string& path) {
  Translating([&] {
    const auto open = [&](const std::string& name, int flags) {
      db_ = std::make_unique<SQLite::Database>(name, flags, kBusyTimeoutMs);
    };
    try {
      open(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      // With the log, NORMAL may lose the latest commits in a power cut but does not corrupt the
      // file.
      db_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    } catch (const SQLite::Exception& exception) {
      // The low byte is the primary code: 261, busy while recovering the log, gives 5, plain busy.
      // A file in use elsewhere is no reason to step down, so the error goes to the caller.
      if ((exception.getErrorCode() & 0xff) == SQLITE_BUSY) throw;
      try {
        // A full disk has no room for the log's index, which then lives in memory: the log that
        // a kill left behind is still read.
        open(path, SQLite::OPEN_READWRITE);
        // Must come before the first read, since SQLite chooses then where the log's index lives.
        db_->exec("PRAGMA locking_mode = EXCLUSIVE");
        // SQLite opens lazily; this read brings out a failure here, while there is still a way to
        // step down.
        db_->exec("SELECT count(*) FROM sqlite_master");
      } catch (const SQLite::Exception& again) {
        if ((again.getErrorCode() & 0xff) == SQLITE_BUSY) throw;
        // A folder that has become read-only gives no room for the index either, and a file in
        // the log's mode then opens only as one that nothing changes: what it holds is still
        // answered, and whatever would change it is refused.
        open(ReadOnlyUri(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        db_->exec("SELECT count(*) FROM sqlite_master");
        std::error_code no_log;
        // An immutable open ignores the log, so one with content means unseen changes. With no log
        // file, file_size gives the largest value and sets the error, hence the second test.
        if (std::filesystem::file_size(path + "-wal", no_log) > 0 && !no_log) {
          base::LogError("The local server reads {} without the changes that wait in its log",
                         path);
        } else {
          base::LogWarning("The local server reads {} as it stands; it can keep nothing more",
                           path);
        }
      }
    }
  });
  // Tables that exist are left as they are, so a column added to the schema text does not reach
  // them. A read-only file passes if it lacks none of the tables and indexes.
  Transact([&] { db_->exec(kSchema); });
}

Database::~Database() = default;

// An exception from the work skips the commit, and the transaction's destructor rolls back. SQLite
// refuses a BEGIN inside a transaction, so the work must not call Transact itself.
void Database::Transact(const std::function<void()>& work) {
  Translating([&] {
    SQLite::Transaction transaction(*db_);
    work();
    transaction.commit();
  });
}

// Gives the number of rows changed. A statement that yields rows throws; those go through Select.
int Database::Run(const std::string& sql, Values values) {
  return Translating([&] { return Prepare(*db_, sql, values).exec(); });
}

std::vector<Row> Database::Select(const std::string& sql, Values values) {
  return Translating([&] {
    std::vector<Row> rows;
    for (SQLite::Statement statement = Prepare(*db_, sql, values); statement.executeStep();) {
      Row& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) {
        // Cells are kept as text: an integer 42 becomes "42", which Row::Int parses back, and NULL
        // becomes empty text.
        row.cells_.emplace(statement.getColumnName(i), statement.getColumn(i).getString());
      }
    }
    return rows;
  });
}

// Select reads the whole result first, so a query that matches many rows should carry its own
// LIMIT.
std::optional<Row> Database::SelectOne(const std::string& sql, Values values) {
  std::vector<Row> rows = Select(sql, values);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

// Reads the first column of the first row. No row gives 0, and so does NULL, such as a sum over no
// rows.
std::int64_t Database::SelectInt(const std::string& sql, Values values) {
  return Translating([&] {
    SQLite::Statement statement = Prepare(*db_, sql, values);
    return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
  });
}

}  // namespace local_server
