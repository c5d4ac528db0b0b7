// Plain structs as SQLite rows. A struct becomes one through its LayoutOf in schema.h.
// Every value is a bound parameter, and every failure a std::runtime_error.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/clock.h"

namespace SQLite {
class Database;
}

namespace state {

struct Column {
  std::string_view name;
  std::variant<std::string*, int*, std::int64_t*, bool*, double*, base::WallTime*> field;
};

// A table's columns, each tied to its field in one row. The first is the key; an int key is
// numbered by the database.
struct Layout {
  std::string_view table;
  std::vector<Column> columns;
};

struct Equals {
  std::string_view column;
  std::string_view text;
};
// Rows that pass every test. None at all means every row.
using Where = std::initializer_list<Equals>;

// What a read or write throws where the file is damaged, once the player has been told of it.
class DamagedDatabase : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Connection {
 public:
  // Until Open has succeeded every other operation fails.
  Connection();
  ~Connection();

  void Open(const std::string& path);
  // All of `work`, or none of it when it throws.
  void Transaction(const std::function<void()>& work);

  // A table that exists keeps its rows and gains the columns it lacks.
  template <class... Rows>
  void CreateTables() {
    Transaction([&] { (CreateTable(Blank<Rows>()), ...); });
  }

  template <class Row>
  std::vector<Row> Select(Where where = {}) {
    std::vector<Row> rows;
    Row row;
    Select(LayoutOf(row), where, [&] { rows.push_back(row); });
    return rows;
  }

  template <class Row>
  void Insert(Row row) {
    Write(LayoutOf(row), OnDuplicate::kFail);
  }

  template <class Row>
  void InsertOrReplace(Row row) {
    Write(LayoutOf(row), OnDuplicate::kReplace);
  }

  template <class Row>
  void Update(Row row) {
    UpdateByKey(LayoutOf(row));
  }

  template <class Row>
  void Delete(Where where = {}) {
    Delete(Blank<Row>().table, where);
  }

 private:
  enum class OnDuplicate { kFail, kReplace };

  // For the names and types alone.
  template <class Row>
  static Layout Blank() {
    static Row row;
    return LayoutOf(row);
  }

  SQLite::Database& Database();
  void CreateTable(const Layout& layout);
  // Reads each match into the layout's fields and calls `take`.
  void Select(const Layout& layout, Where where, const std::function<void()>& take);
  void Write(const Layout& layout, OnDuplicate on_duplicate);
  void UpdateByKey(const Layout& layout);
  void Delete(std::string_view table, Where where);

  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace state
