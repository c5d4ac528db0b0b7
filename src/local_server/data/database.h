// The server's SQLite file. Statements take their values as "?" parameters, never in their text.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace local_server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One row of a result, by column name. NULL reads as "" and as 0.
class Row {
 public:
  const std::string& Text(const std::string& column) const { return cells_.at(column); }
  std::int64_t Int(const std::string& column) const;

 private:
  friend class Database;

  std::map<std::string, std::string> cells_;
};

// Every operation throws DatabaseError when it fails.
class Database {
 public:
  using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  // Makes the file and its tables where they are missing.
  explicit Database(const std::string& path);
  ~Database();

  // All of `work` is kept, or, when it throws, none.
  void Transact(const std::function<void()>& work);

  // Gives the number of rows changed.
  int Run(const std::string& sql, Values values = {});
  std::vector<Row> Select(const std::string& sql, Values values = {});
  std::optional<Row> SelectOne(const std::string& sql, Values values = {});
  // The first column of the first row; 0 when there is none.
  std::int64_t SelectInt(const std::string& sql, Values values = {});

 private:
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace local_server
