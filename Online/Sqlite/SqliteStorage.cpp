/*
 * Runs the service's storage transactions on a single SQLite connection. Write and Read both go
 * through Run, which holds the mutex, opens a transaction, hands the caller's work a SqliteTx and
 * then commits, or rolls back and rethrows. Inside the work, each SqliteTx method borrows a cached
 * statement through a short-lived Query that binds, steps and resets it. Events emitted by the
 * work wait in the SqliteTx and reach the sink only after the commit, once the mutex is free. The
 * constructor must finish its migrations before any of this can run, and the statements must be
 * finalized before the connection closes.
 */
#include "Online/Sqlite/SqliteStorage.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace online {

namespace {

// Entry v takes a database from version v to v + 1, so the array needs kSchemaVersion entries. A
// schema change is a new entry at the end with kSchemaVersion raised; editing an entry has no
// effect on databases that already ran it. The players_name index covers only discriminators of 0
// and up, so players still at the default -1 don't collide with each other.
const char* kSchema[] = {
    // version 1
    "CREATE TABLE players(id INTEGER PRIMARY KEY AUTOINCREMENT, secret_hash TEXT NOT NULL UNIQUE,"
    " display_name TEXT NOT NULL, base_folded TEXT NOT NULL DEFAULT '', discriminator INTEGER NOT NULL DEFAULT -1,"
    " created_at INTEGER NOT NULL);"
    "CREATE UNIQUE INDEX players_name ON players(base_folded, discriminator) WHERE discriminator >= 0;"
    "CREATE TABLE sessions(token_hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players(id),"
    " expires_at INTEGER NOT NULL);"
    "CREATE INDEX sessions_player ON sessions(player);"
    "CREATE TABLE links(seq INTEGER PRIMARY KEY AUTOINCREMENT, from_id INTEGER NOT NULL, to_id INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, created_at INTEGER NOT NULL, UNIQUE(from_id, to_id, kind));"
    "CREATE INDEX links_to ON links(to_id, kind);"
    "CREATE TABLE messages(id INTEGER PRIMARY KEY AUTOINCREMENT, from_id INTEGER NOT NULL, to_id INTEGER NOT NULL,"
    " pair_lo INTEGER NOT NULL, pair_hi INTEGER NOT NULL, body TEXT NOT NULL, received_at INTEGER NOT NULL);"
    "CREATE INDEX messages_pair ON messages(pair_lo, pair_hi, received_at, id);"
    "CREATE TABLE blobs(owner INTEGER NOT NULL, key TEXT NOT NULL, bytes BLOB NOT NULL, updated_at INTEGER NOT NULL,"
    " PRIMARY KEY(owner, key));",
};

// The message belongs to the connection's latest failed call, so this must run before another
// SQLite call on the same connection replaces it.
[[noreturn]] void Throw(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// The prepared statements of one connection, made on first use and kept.
class SqliteStorage::Statements {
 public:
  explicit Statements(sqlite3* db) : db_(db) {}
  // SQLite won't close a connection that still has unfinalized statements, so this object has to
  // go before sqlite3_close.
  ~Statements() {
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  }
  // The lookup compares pointers, not text, so pass only string literals: a buffer that is reused
  // or freed could return the statement of some other SQL. Equal text at two addresses merely
  // costs a second statement. The cache keeps ownership of what it returns, so callers reset it
  // but never finalize it.
  sqlite3_stmt* Get(const char* sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused often.
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
      Throw(db_, std::string("prepare ") + sql);
    cache_.emplace(sql, stmt);
    return stmt;
  }

 private:
  sqlite3* db_;
  std::unordered_map<const char*, sqlite3_stmt*> cache_;  // keyed by the literal's address
};

namespace {

// One use of a prepared statement: bind, step, read; reset when it goes.
class Query {
 public:
  Query(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Query() {
    // The reset makes the cached statement ready for its next user and ends any read it still has
    // open, as when Step was called just once on a row.
    sqlite3_reset(stmt_);
    // A reset keeps the bindings, and the text and blob bindings point into callers' strings, so
    // they are cleared before those strings can go away.
    sqlite3_clear_bindings(stmt_);
  }
  // Each Bind fills the next placeholder, counted from 1, so the calls must follow the order of
  // the question marks in the SQL.
  Query& Bind(std::int64_t v) {
    Check(sqlite3_bind_int64(stmt_, ++n_, v));
    return *this;
  }
  Query& Bind(const std::string& v) {
    // SQLITE_STATIC means that SQLite makes no copy: the string must stay alive and unchanged
    // until this Query is gone.
    Check(sqlite3_bind_text(stmt_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
    return *this;
  }
  Query& BindBlob(const std::string& v) {
    // An empty string still has a non-null data pointer, so it is stored as a blob of zero length
    // and not as NULL, which the bytes column would refuse.
    Check(sqlite3_bind_blob64(stmt_, ++n_, v.data(), v.size(), SQLITE_STATIC));
    return *this;
  }
  // True means that a row is ready for Int and Text, whose columns count from 0; false means that
  // the statement is done. Anything else throws, including a constraint violation or a lock that
  // outlasts the busy timeout.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Throw(db_, "step");
  }
  void Run() {
    while (Step()) {
    }
  }
  std::int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
  std::string Text(int col) {
    // Reading the bytes with their length keeps embedded zero bytes, so this serves blobs as well
    // as text. SQLite returns a null pointer for NULL and for a blob of zero length, and both
    // become an empty string.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(stmt_, col));
    int n = sqlite3_column_bytes(stmt_, col);
    return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Throw(db_, "bind");
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
  int n_ = 0;
};

// Lives for one transaction inside Run, with the mutex held throughout. Its methods neither begin
// nor commit, so whatever they throw undoes the whole unit of work.
class SqliteTx final : public Tx {
 public:
  SqliteTx(sqlite3* db, SqliteStorage::Statements& s) : db_(db), s_(s) {}
  std::vector<Event> events;

  // The Query is built directly in the caller's variable, with no copy whose destructor would
  // reset the statement early. Two live Queries from the same literal would share one statement
  // and disturb each other, so finish one before starting the next.
  Query Q(const char* sql) { return Query(db_, s_.Get(sql)); }

  std::optional<PlayerId> PlayerBySecret(const std::string& secretHash) override {
    auto q = Q("SELECT id FROM players WHERE secret_hash = ?");
    q.Bind(secretHash);
    if (q.Step()) return q.Int(0);
    return std::nullopt;
  }
  // The name columns keep their defaults, an empty base and discriminator -1, until SetName fills
  // them. A secret hash that is already present breaks the UNIQUE rule and throws.
  PlayerId CreatePlayer(const std::string& secretHash, const std::string& guestName, TimeMs now) override {
    auto q = Q("INSERT INTO players(secret_hash, display_name, created_at) VALUES(?, ?, ?)");
    q.Bind(secretHash).Bind(guestName).Bind(now).Run();
    // The id column is an alias of the rowid, and the mutex keeps other inserts off this
    // connection, so this is the id of the row just added.
    return sqlite3_last_insert_rowid(db_);
  }
  std::optional<PlayerRow> Player(PlayerId id) override {
    auto q = Q("SELECT display_name, base_folded, discriminator FROM players WHERE id = ?");
    q.Bind(id);
    if (!q.Step()) return std::nullopt;
    return PlayerRow{id, q.Text(0), q.Text(1), static_cast<int>(q.Int(2))};
  }
  std::optional<PlayerId> PlayerByName(const std::string& baseFolded, int discriminator) override {
    auto q = Q("SELECT id FROM players WHERE base_folded = ? AND discriminator = ?");
    q.Bind(baseFolded).Bind(discriminator);
    if (q.Step()) return q.Int(0);
    return std::nullopt;
  }
  // A base and discriminator pair that another player holds, with the discriminator at 0 or above,
  // breaks the unique index and throws. An unknown id changes no row and raises no error.
  void SetName(PlayerId id, const std::string& displayName, const std::string& baseFolded, int discriminator) override {
    Q("UPDATE players SET display_name = ?, base_folded = ?, discriminator = ? WHERE id = ?")
        .Bind(displayName).Bind(baseFolded).Bind(discriminator).Bind(id).Run();
  }
  // The connection's write transaction already holds the whole database.
  void LockPlayers(PlayerId, PlayerId) override {}

  void PutSession(const std::string& tokenHash, PlayerId player, TimeMs expiresAt) override {
    Q("INSERT INTO sessions(token_hash, player, expires_at) VALUES(?, ?, ?)").Bind(tokenHash).Bind(player).Bind(expiresAt).Run();
  }
  // Expired rows are returned as well; comparing expires_at with the clock is left to the caller.
  std::optional<SessionRow> SessionByHash(const std::string& tokenHash) override {
    auto q = Q("SELECT player, expires_at FROM sessions WHERE token_hash = ?");
    q.Bind(tokenHash);
    if (!q.Step()) return std::nullopt;
    return SessionRow{q.Int(0), q.Int(1)};
  }
  void ExtendSession(const std::string& tokenHash, TimeMs expiresAt) override {
    Q("UPDATE sessions SET expires_at = ? WHERE token_hash = ?").Bind(expiresAt).Bind(tokenHash).Run();
  }
  void DeleteSession(const std::string& tokenHash) override {
    Q("DELETE FROM sessions WHERE token_hash = ?").Bind(tokenHash).Run();
  }

  bool HasLink(PlayerId from, PlayerId to, Link link) override {
    auto q = Q("SELECT 1 FROM links WHERE from_id = ? AND to_id = ? AND kind = ?");
    q.Bind(from).Bind(to).Bind(static_cast<int>(link));
    return q.Step();
  }
  void PutLink(PlayerId from, PlayerId to, Link link, TimeMs now) override {
    // Repeating an existing link is a silent no-op that keeps its first seq and created_at, so its
    // place in the lists doesn't move.
    Q("INSERT OR IGNORE INTO links(from_id, to_id, kind, created_at) VALUES(?, ?, ?, ?)")
        .Bind(from).Bind(to).Bind(static_cast<int>(link)).Bind(now).Run();
  }
  void DeleteLink(PlayerId from, PlayerId to, Link link) override {
    Q("DELETE FROM links WHERE from_id = ? AND to_id = ? AND kind = ?").Bind(from).Bind(to).Bind(static_cast<int>(link)).Run();
  }
  std::vector<Profile> LinksFrom(PlayerId from, Link link) override {
    auto q = Q("SELECT p.id, p.display_name FROM links l JOIN players p ON p.id = l.to_id"
               " WHERE l.from_id = ? AND l.kind = ? ORDER BY l.seq");
    q.Bind(from).Bind(static_cast<int>(link));
    std::vector<Profile> out;
    while (q.Step()) out.push_back(Profile{q.Int(0), q.Text(1)});
    return out;
  }
  std::vector<Profile> LinksTo(PlayerId to, Link link) override {
    auto q = Q("SELECT p.id, p.display_name FROM links l JOIN players p ON p.id = l.from_id"
               " WHERE l.to_id = ? AND l.kind = ? ORDER BY l.seq");
    q.Bind(to).Bind(static_cast<int>(link));
    std::vector<Profile> out;
    while (q.Step()) out.push_back(Profile{q.Int(0), q.Text(1)});
    return out;
  }
  int CountFrom(PlayerId from, Link link) override {
    auto q = Q("SELECT COUNT(*) FROM links WHERE from_id = ? AND kind = ?");
    q.Bind(from).Bind(static_cast<int>(link));
    // COUNT(*) yields one row even when nothing matches, so the result of Step needs no check.
    q.Step();
    return static_cast<int>(q.Int(0));
  }
  int CountTo(PlayerId to, Link link) override {
    auto q = Q("SELECT COUNT(*) FROM links WHERE to_id = ? AND kind = ?");
    q.Bind(to).Bind(static_cast<int>(link));
    q.Step();
    return static_cast<int>(q.Int(0));
  }

  MessageId InsertMessage(PlayerId from, PlayerId to, const std::string& text, TimeMs now) override {
    // The smaller id goes into pair_lo, so both directions share one key: 7 to 3 and 3 to 7 are
    // each stored under (3, 7), and History finds the whole conversation through one index.
    Q("INSERT INTO messages(from_id, to_id, pair_lo, pair_hi, body, received_at) VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(from).Bind(to).Bind(std::min(from, to)).Bind(std::max(from, to)).Bind(text).Bind(now).Run();
    return sqlite3_last_insert_rowid(db_);
  }
  std::vector<DirectMessage> History(PlayerId a, PlayerId b, int limit) override {
    // Descending order makes LIMIT keep the newest messages, with the id settling equal times; the
    // reverse at the end returns them oldest first. The LEFT JOIN keeps a message whose sender has
    // no player row and gives it an empty name.
    auto q = Q("SELECT m.id, m.from_id, COALESCE(p.display_name, ''), m.to_id, m.body, m.received_at"
               " FROM messages m LEFT JOIN players p ON p.id = m.from_id"
               " WHERE m.pair_lo = ? AND m.pair_hi = ? ORDER BY m.received_at DESC, m.id DESC LIMIT ?");
    q.Bind(std::min(a, b)).Bind(std::max(a, b)).Bind(limit);
    std::vector<DirectMessage> out;
    while (q.Step()) {
      DirectMessage m;
      m.id = q.Int(0);
      m.senderId = q.Int(1);
      m.senderName = q.Text(2);
      m.recipientId = q.Int(3);
      m.text = q.Text(4);
      m.receivedAt = q.Int(5);
      out.push_back(std::move(m));
    }
    std::reverse(out.begin(), out.end());
    return out;
  }

  std::optional<std::string> Blob(PlayerId owner, const std::string& key) override {
    auto q = Q("SELECT bytes FROM blobs WHERE owner = ? AND key = ?");
    q.Bind(owner).Bind(key);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
  }
  bool HasBlob(PlayerId owner, const std::string& key) override {
    auto q = Q("SELECT 1 FROM blobs WHERE owner = ? AND key = ?");
    q.Bind(owner).Bind(key);
    return q.Step();
  }
  int CountBlobs(PlayerId owner) override {
    auto q = Q("SELECT COUNT(*) FROM blobs WHERE owner = ?");
    q.Bind(owner);
    q.Step();
    return static_cast<int>(q.Int(0));
  }
  void PutBlob(PlayerId owner, const std::string& key, const std::string& bytes, TimeMs now) override {
    // The upsert replaces the bytes and time of an existing key in place, so CountBlobs grows only
    // for a new key.
    Q("INSERT INTO blobs(owner, key, bytes, updated_at) VALUES(?, ?, ?, ?)"
      " ON CONFLICT(owner, key) DO UPDATE SET bytes = excluded.bytes, updated_at = excluded.updated_at")
        .Bind(owner).Bind(key).BindBlob(bytes).Bind(now).Run();
  }

  // Only queued here: if the work throws later, the queue is dropped with the transaction and
  // nobody hears of a change that was undone.
  void Emit(const Event& event) override { events.push_back(event); }

 private:
  sqlite3* db_;
  SqliteStorage::Statements& s_;
};

void Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string what = err ? err : "unknown";
    sqlite3_free(err);
    throw std::runtime_error(what);
  }
}

}  // namespace

SqliteStorage::SqliteStorage(const std::string& path) : path_(path) {
  // NOMUTEX turns off SQLite's own locking of the connection, so use after construction relies on
  // the mutex taken in Run. NOFOLLOW makes the open fail when the path is a symbolic link.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string what = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // A failed open can still hand back a handle that has to be closed; closing a null one does
    // nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open the database " + path + ": " + what);
  }
  statements_ = std::make_unique<Statements>(db_);
  try {
    // Set before the first statement, so that even the switch to WAL waits up to five seconds for
    // another process's lock.
    sqlite3_busy_timeout(db_, 5000);
    Exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    Exec(db_, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    int version = 0;
    {
      // The scope resets this query before the migrations start, so no read stays open across
      // them. A new database has no rows and reads as version 0.
      Query q(db_, statements_->Get("SELECT COALESCE(MAX(version), 0) FROM schema_version"));
      if (q.Step()) version = static_cast<int>(q.Int(0));
    }
    if (version > kSchemaVersion)
      throw std::runtime_error("it was made by a newer zeve-online (schema " + std::to_string(version) + ")");
    // Each step commits together with its version row, so a failure leaves the database at the
    // last complete version and the next start resumes there.
    for (int v = version; v < kSchemaVersion; ++v) {
      Exec(db_, "BEGIN IMMEDIATE");
      try {
        Exec(db_, kSchema[v]);
        Query q(db_, statements_->Get("INSERT INTO schema_version(version) VALUES(?)"));
        q.Bind(v + 1).Run();
        Exec(db_, "COMMIT");
      } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
      }
    }
  } catch (const std::exception& e) {
    // A constructor that throws gets no destructor call, so the connection is released by hand,
    // statements first.
    statements_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot use the database " + path + ": " + e.what());
  }
}

SqliteStorage::~SqliteStorage() {
  statements_.reset();
  if (db_) sqlite3_close(db_);
}

void SqliteStorage::SetEventSink(std::function<void(const Event&)> sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

void SqliteStorage::Write(const std::function<void(Tx&)>& work) { Run(work, true); }
void SqliteStorage::Read(const std::function<void(Tx&)>& work) { Run(work, false); }

void SqliteStorage::Run(const std::function<void(Tx&)>& work, bool write) {
  std::vector<Event> events;
  std::function<void(const Event&)> sink;
  {
    std::lock_guard lock(mutex_);
    SqliteTx tx(db_, *statements_);
    // IMMEDIATE takes the write lock up front, so waiting for another writer happens before the
    // work runs and not halfway through it. BEGIN stands outside the try because its failure
    // leaves nothing to roll back.
    Exec(db_, write ? "BEGIN IMMEDIATE" : "BEGIN");
    try {
      work(tx);
      Exec(db_, "COMMIT");
    } catch (...) {
      // Called directly, not through Exec, so that a failing rollback can't replace the exception
      // being rethrown.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    events = std::move(tx.events);
    // The sink is copied under the lock, so SetEventSink may swap it while this thread is still
    // delivering. Since delivery runs unlocked, a sink may itself call Read or Write without
    // deadlocking on the mutex. If it throws, the data stays committed but the remaining events
    // are not delivered.
    sink = sink_;
  }
  // Committed: the events leave now, with the connection free for whoever they reach.
  if (sink)
    for (const Event& e : events) sink(e);
}

}  // namespace online
