/*
 * Runs SQL for the server over one SQLite connection, which the first Run opens and sets up with
 * the schema. Run binds the values in order, steps through the statement and returns each row as
 * text, numbers included. Its mutex covers the whole call, and any error ends in Fail.
 */
#include "server/database.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace quillon {
namespace {

// How long a statement waits for another connection's lock before it gives up.
constexpr int kBusyMilliseconds = 5000;

// A player's key and a cloud code are all that guards a row, so only their digests are kept.
constexpr const char* kSchema = R"(
  PRAGMA synchronous = EXTRA;
  BEGIN;
  CREATE TABLE IF NOT EXISTS worlds (
    player_digest TEXT PRIMARY KEY, name TEXT NOT NULL, year INTEGER NOT NULL, level INTEGER NOT NULL,
    power INTEGER NOT NULL, beings INTEGER NOT NULL, forces INTEGER NOT NULL, races INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS worlds_by_rank ON worlds (level, power DESC);
  CREATE INDEX IF NOT EXISTS worlds_by_power ON worlds (power);
  CREATE TABLE IF NOT EXISTS saves (code_digest TEXT PRIMARY KEY, content TEXT NOT NULL);
  COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(value);
  // The null destructor means that SQLite does not copy the text, so the caller's views must live
  // until the statement is finished. An empty view may have a null pointer, which would bind NULL
  // and break the NOT NULL columns; "" avoids that.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // The text is fetched before its length, because the conversion to text settles the byte
    // count. With the length given, a zero byte inside does not cut the value short.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) Fail("The database gave no value for \"{}\"", sqlite3_column_name(statement, column));
    row.emplace_back(text, sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

sqlite3* Database::Connection() {
  if (connection_) return connection_.get();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file_.c_str(), &opened);
  // Owned before the result is checked, since SQLite usually hands out a connection even when
  // opening fails, and that one must be closed too.
  std::unique_ptr<sqlite3, Closer> connection(opened);
  if (result != SQLITE_OK || sqlite3_busy_timeout(opened, kBusyMilliseconds) != SQLITE_OK ||
      sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail("Cannot open the database {}: {}", file_.string(), sqlite3_errmsg(opened));
  }
  // Kept only after the schema has run, so a failed opening is tried afresh by the next Run.
  connection_ = std::move(connection);
  return opened;
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) {
  const std::scoped_lock lock(mutex_);
  sqlite3* connection = Connection();
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) {
    // SQLite numbers parameters from 1. After a first error the remaining values are skipped, so
    // `result` still holds that error below.
    if (result == SQLITE_OK) result = Bind(statement, ++index, value);
  }
  std::vector<Row> rows;
  if (result == SQLITE_OK) {
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  }
  // A successful statement ends with SQLITE_DONE, even one without rows; any other code here comes
  // from preparing, binding or stepping.
  if (result != SQLITE_DONE) Fail("The database {} failed: {}", file_.string(), sqlite3_errmsg(connection));
  return rows;
}

}  // namespace quillon
