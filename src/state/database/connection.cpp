#include "state/database/connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/data_folder_notices.h"

namespace state {
namespace {

using SQLite::Statement;

// How long to wait for another process that has the file locked.
constexpr int kBusyTimeoutMs = 500;

struct DeclaredType {
  const char* operator()(std::string*) const { return "varchar"; }
  const char* operator()(int*) const { return "integer"; }
  const char* operator()(bool*) const { return "integer"; }
  const char* operator()(std::int64_t*) const { return "bigint"; }
  const char* operator()(double*) const { return "float"; }
  const char* operator()(base::WallTime*) const { return "datetime"; }
};

struct BindField {
  void operator()(base::WallTime* time) const {
    statement.bind(index, base::FormatDateTime(*time));
  }
  void operator()(bool* flag) const { statement.bind(index, int{*flag}); }
  void operator()(auto* field) const { statement.bind(index, *field); }

  Statement& statement;
  int index;
};

// NULL reads as empty or 0. A number too large for its field reads as the nearest that it holds,
// and not as whatever its low bits make.
struct ReadField {
  void operator()(std::string* text) const { *text = cell.getString(); }
  void operator()(int* number) const { *number = base::Saturate<int>(cell.getInt64()); }
  void operator()(bool* flag) const { *flag = cell.getInt64() != 0; }
  void operator()(std::int64_t* number) const { *number = cell.getInt64(); }
  void operator()(double* number) const { *number = cell.getDouble(); }
  void operator()(base::WallTime* time) const {
    *time = base::ParseDateTime(cell.getString()).value_or(base::WallTime());
  }

  SQLite::Column cell;
};

bool IsNumberedByDatabase(const Column& key) { return std::holds_alternative<int*>(key.field); }

std::string Declaration(const Column& column) {
  return fmt::format("\"{}\" {}", column.name, std::visit(DeclaredType{}, column.field));
}

// `pattern` once for each column, with "{}" standing for the column's name.
std::string ListOf(std::span<const Column> columns, std::string_view pattern) {
  std::vector<std::string> items;
  for (const auto& column : columns) items.push_back(base::ReplaceAll(pattern, "{}", column.name));
  return base::Join(items, ", ");
}

void BindAll(Statement& statement, std::span<const Column> columns) {
  int index = 0;
  for (const auto& column : columns) std::visit(BindField{statement, ++index}, column.field);
}

std::string Clause(Where where) {
  std::string clause;
  for (const auto& test : where) {
    clause += fmt::format(" {} {} = ?", clause.empty() ? "where" : "and", test.column);
  }
  return clause;
}

void BindAll(Statement& statement, Where where) {
  int index = 0;
  for (const auto& test : where) statement.bind(++index, std::string(test.text));
}

std::unique_ptr<SQLite::Database> OpenFile(const std::string& path, int flags) {
  return std::make_unique<SQLite::Database>(path, flags, kBusyTimeoutMs);
}

bool IsReadOnly(SQLite::Database& database) {
  return sqlite3_db_readonly(database.getHandle(), "main") == 1;
}

// Throws when the database cannot be read. A database in the write-ahead mode opens without a look
// at its file, and fails only here.
void Read(SQLite::Database& database) { database.execAndGet("select count(*) from sqlite_master"); }

// Keeps the mode the database is in when the log cannot be started.
void UseTheLog(SQLite::Database& database) {
  try {
    if (database.execAndGet("pragma journal_mode = wal").getString() == "wal") {
      database.exec("pragma synchronous = normal");
    }
  } catch (const SQLite::Exception& error) {
    base::LogWarning("Cannot start the write-ahead log: {}", error.what());
  }
}

std::string AsUri(const std::string& path) {
  std::string uri = "file:";
  for (const char letter : path) {
    uri += letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter)
                                                           : std::string(1, letter);
  }
  return uri;
}

// A file that is not a database at all, or whose very list of tables is damaged, holds nothing
// that can be read, and would take no save again.
bool IsDamaged(const SQLite::Exception& error) {
  const int code = error.getErrorCode() & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Damage past the list of tables shows only where it is read or written, and the rest of the file
// still serves: the player hears of it, and the file stays as it is.
template <class Work>
void NotingDamage(Work&& work) {
  try {
    work();
  } catch (const SQLite::Exception& error) {
    if (!IsDamaged(error)) throw;
    platform::Note(platform::DataFolderNotice::kDatabaseDamaged);
    throw DamagedDatabase(error.what());
  }
}

// Keeps a damaged database beside the new one, for whoever wants to look into it. A log of it that
// is left goes with it, as it would otherwise be read into the new database. False when it cannot
// be moved.
bool MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; base::FileExists(aside); ++copy)
    aside = fmt::format("{}.damaged{}", path, copy);
  std::error_code failed;
  std::filesystem::rename(path, aside, failed);
  if (failed) return false;
  for (const char* part : {"-wal", "-shm"}) {
    std::filesystem::rename(path + part, aside + part, failed);
    if (failed) std::filesystem::remove(path + part, failed);
  }
  base::LogWarning("{} was damaged, and was moved to {}; a new one keeps the saves", path, aside);
  platform::Note(platform::DataFolderNotice::kDatabaseSetAside);
  return true;
}

// Where the folder takes writes, a commit goes to the write-ahead log and waits for no disk: the
// log is synced only when it is folded back into the database, now and then. What was committed
// is the system's at once, so a kill cannot lose it. A database that cannot be written is read as
// it is, in the mode it was left in, and one that cannot be read at all makes way for a new one.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::string& path) {
  const std::function<std::unique_ptr<SQLite::Database>()> attempts[] = {
      [&] {
        auto database = OpenFile(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (!IsReadOnly(*database)) UseTheLog(*database);
        return database;
      },
      // A folder that cannot take the log's index, such as a full one, still reads the database
      // and its log when the index is kept in memory.
      [&] {
        auto database = OpenFile(path, SQLite::OPEN_READWRITE);
        database->exec("pragma locking_mode = exclusive");
        return database;
      },
      // A database left in the write-ahead mode in a folder that has since become read-only has no
      // index to read its log by. A log is folded back in as the database is closed; one that a
      // kill left behind is kept, and read once the folder takes writes again.
      [&] {
        auto database =
            OpenFile(AsUri(path) + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        Read(*database);
        std::error_code no_log;
        if (std::filesystem::file_size(path + "-wal", no_log) > 0 && !no_log) {
          base::LogError("Reading {} without its newest saves, which wait in its log", path);
        } else {
          base::LogWarning("Reading {} as it stands; nothing more can be saved in it", path);
        }
        return database;
      },
  };
  bool moved_aside = false;
  for (std::size_t tried = 1;; ++tried) {
    try {
      auto database = attempts[tried - 1]();
      Read(*database);
      if (IsReadOnly(*database)) platform::Note(platform::DataFolderNotice::kNotKept);
      return database;
    } catch (const SQLite::Exception& error) {
      if (tried == 1 && IsDamaged(error) && !moved_aside) {
        moved_aside = MoveAside(path);
        if (moved_aside) tried = 0;  // And the new one is made.
        continue;
      }
      // Another program that holds the file leaves no safe way in.
      if (tried == std::size(attempts) || (error.getErrorCode() & 0xff) == SQLITE_BUSY) throw;
    }
  }
}

}  // namespace

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::Open(const std::string& path) { database_ = OpenDatabase(path); }

void Connection::Transaction(const std::function<void()>& work) {
  SQLite::Transaction transaction(Database());
  work();
  transaction.commit();
}

SQLite::Database& Connection::Database() {
  if (!database_) throw std::runtime_error("the database is not open");
  return *database_;
}

void Connection::CreateTable(const Layout& layout) {
  const Column& key = layout.columns.front();
  const auto others = std::span(layout.columns).subspan(1);
  std::string declarations = fmt::format("{} primary key {}not null", Declaration(key),
                                         IsNumberedByDatabase(key) ? "autoincrement " : "");
  for (const auto& column : others) declarations += ", " + Declaration(column);
  Database().exec(
      fmt::format("create table if not exists \"{}\" ({})", layout.table, declarations));

  Statement find(Database(), "select 1 from pragma_table_info(?) where name = ? collate nocase");
  for (const auto& column : layout.columns) {
    find.bind(1, std::string(layout.table));
    find.bind(2, std::string(column.name));
    const bool present = find.executeStep();
    find.reset();
    if (present) continue;
    Database().exec(fmt::format("alter table {} add column {}", layout.table, Declaration(column)));
  }
}

void Connection::Select(const Layout& layout, Where where, const std::function<void()>& take) {
  Statement query(Database(),
                  fmt::format("select {} from {}{} order by rowid", ListOf(layout.columns, "{}"),
                              layout.table, Clause(where)));
  BindAll(query, where);
  NotingDamage([&] {
    while (query.executeStep()) {
      int index = 0;
      for (const auto& column : layout.columns) {
        std::visit(ReadField{query.getColumn(index++)}, column.field);
      }
      take();
    }
  });
}

void Connection::Write(const Layout& layout, OnDuplicate on_duplicate) {
  const bool replace = on_duplicate == OnDuplicate::kReplace;
  std::span columns(layout.columns);
  if (!replace && IsNumberedByDatabase(columns.front())) columns = columns.subspan(1);
  Statement insert(Database(),
                   fmt::format("insert {}into {} ({}) values ({})", replace ? "or replace " : "",
                               layout.table, ListOf(columns, "{}"), ListOf(columns, "?")));
  BindAll(insert, columns);
  NotingDamage([&] { insert.exec(); });
}

void Connection::UpdateByKey(const Layout& layout) {
  // The key is bound last.
  std::vector<Column> columns = layout.columns;
  std::ranges::rotate(columns, columns.begin() + 1);
  const auto values = std::span(columns).first(columns.size() - 1);
  Statement update(Database(), fmt::format("update {} set {} where {} = ?", layout.table,
                                           ListOf(values, "{} = ?"), columns.back().name));
  BindAll(update, columns);
  NotingDamage([&] { update.exec(); });
}

void Connection::Delete(std::string_view table, Where where) {
  Statement erase(Database(), fmt::format("delete from {}{}", table, Clause(where)));
  BindAll(erase, where);
  NotingDamage([&] { erase.exec(); });
}

}  // namespace state
