// The server's SQLite file. Statements are fixed texts and every value is bound. Safe on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace quillon {

class Database {
 public:
  using Value = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // The file is opened, and created, by the first statement.
  explicit Database(std::filesystem::path file) : file_(std::move(file)) {}

  // One statement as one transaction, which is on disk when this returns. A failure throws and changes nothing.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  sqlite3* Connection();

  std::filesystem::path file_;
  std::mutex mutex_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace quillon
