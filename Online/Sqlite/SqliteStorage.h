#pragma once
// The online service's storage on SQLite: one file (or ":memory:"), WAL, a busy timeout, one
// connection that takes one transaction at a time, prepared statements with bound parameters
// only, and a schema_version table for migrations.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Online/Core/Storage.h"

struct sqlite3;

namespace online {

class SqliteStorage final : public Storage {
 public:
  // Opens (creating) the database and brings its schema up to date; throws on failure with
  // a message that names the path.
  explicit SqliteStorage(const std::string& path);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  void Write(const std::function<void(Tx&)>& work) override;
  void Read(const std::function<void(Tx&)>& work) override;
  void SetEventSink(std::function<void(const Event&)> sink) override;
  std::string Describe() const override { return "sqlite " + path_; }

  static constexpr int kSchemaVersion = 1;
  class Statements;

 private:
  void Run(const std::function<void(Tx&)>& work, bool write);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::mutex mutex_;  // the one connection: one transaction at a time
  std::function<void(const Event&)> sink_;
};

}  // namespace online
