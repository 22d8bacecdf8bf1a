/*
 * Keeps a map of typed values in step with one SQLite table. Opening runs Connect, which checks
 * the database, creates the table, prepares the write statements and has Load fill values_; after
 * that, reads touch only the map. A change goes to the map first, is noted in unsaved_ or
 * clearAll_, and Commit then copies the map's state of the noted keys into the table. Those notes
 * outlive a failed commit, so the next change or the destructor tries them again. Failures inside
 * Connect pass through Abandon, which leaves the object disconnected and ready for another
 * Connect.
 */
#include "engine/storage/SaveStore.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/MoveAside.h"

#include <sqlite3.h>

#include <cassert>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Stored in the "kind" column, so a typed read never mistakes one kind for another.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

constexpr const char* kMemoryPath = ":memory:";

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// SQLite's words for a failure, with the system's when a system call failed.
std::string Describe(sqlite3* db, int rc) {
  // The connection's message describes its latest call, so it is used only while its code still
  // matches `rc`; otherwise the general text for `rc` stands in. `db` may be null, as when SQLite
  // could not allocate the connection.
  std::string text = db && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (const int code = db ? sqlite3_system_errno(db) : 0) text += std::string(" (") + std::strerror(code) + ")";
  return text;
}

// Only these say the file itself is bad; every other failure is the system's and leaves it alone.
bool IsDamaged(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// The store file and its companions that do not exist yet, so that a failed open can remove what
// it created (an empty database, a log, a shared-memory index) and leave the folder as it was.
std::vector<std::filesystem::path> AbsentFiles(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> absent;
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path path = file.string() + suffix;
    // A path whose state cannot be determined is left out, so RemoveFiles never deletes a file
    // that may have been there before.
    if (!std::filesystem::exists(path, ec) && !ec) absent.push_back(std::move(path));
  }
  return absent;
}

void RemoveFiles(const std::vector<std::filesystem::path>& files) {
  std::error_code ec;
  for (const auto& file : files) std::filesystem::remove(file, ec);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so `text` must stay alive and
// unchanged until Finish has stepped the statement and cleared its bindings.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs a prepared write to its end and readies it for the next use.
int Finish(sqlite3_stmt* stmt) {
  // The step's code is the one reported: resetting only repeats a failure of that step. The reset
  // must come before the next bind, which SQLite refuses on a statement still in progress.
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// Connects at most twice: damage found by the first attempt sends the file aside, and the second
// attempt creates a new one at the same path. If the file cannot be moved, nothing is created in
// its place.
std::unique_ptr<SaveStore> SaveStore::OpenFile(const std::filesystem::path& file, std::string& error, SyncMode sync) {
  std::unique_ptr<SaveStore> store(new SaveStore());
  std::string reason;
  std::vector<std::filesystem::path> absent = AbsentFiles(file);
  int rc = store->Connect(file.string(), sync, reason);
  if (IsDamaged(rc)) {
    std::string moveError;
    const auto aside = MoveAside(file, moveError);
    if (!aside) {
      error = "save store " + file.string() + " is damaged (" + reason + ") and cannot be moved aside: " + moveError;
      return nullptr;
    }
    Log::Error("save store {0} is damaged ({1}); moved it to {2} and started a fresh store", file.string(), reason,
               aside->string());
    // The move has freed the name, so the list is taken again. The first list lacks the store
    // file, which existed then, and a failed second attempt would leave its half-made database
    // behind.
    absent = AbsentFiles(file);
    rc = store->Connect(file.string(), sync, reason);
  }
  if (rc != SQLITE_OK) {
    RemoveFiles(absent);
    error = "cannot open the save store " + file.string() + " for reading and writing: " + reason;
    return nullptr;
  }
  store->persistent_ = true;
  return store;
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  std::unique_ptr<SaveStore> store(new SaveStore());
  std::string error;
  // With NDEBUG the assert vanishes and `rc` is otherwise unread, hence the attribute. persistent_
  // stays false here, which is how IsPersistent tells the two sorts of store apart.
  [[maybe_unused]] int rc = store->Connect(kMemoryPath, SyncMode::Normal, error);
  assert(rc == SQLITE_OK && "in-memory SQLite database");
  return store;
}

// Both steps report through the same `error`: a folder that does not resolve skips OpenFile, and
// the App receives a store only once it is open.
SaveStore* SaveStore::InstallFile(App& app, const std::filesystem::path& dataDir, std::string& error) {
  const auto dir = DataDir::Resolve(dataDir, error);
  std::unique_ptr<SaveStore> store = dir ? OpenFile(*dir / kFileName, error) : nullptr;
  return store ? &app.AddService<SaveStore>(std::move(store)) : nullptr;
}

SaveStore& SaveStore::InstallInMemory(App& app) { return app.AddService<SaveStore>(OpenInMemory()); }

// Gives kept changes one last try while the map and the statements still exist, since Disconnect
// drops both. A pending DeleteAll counts as one change in the message, whatever number of entries
// it removed.
SaveStore::~SaveStore() {
  if (HasUnsaved() && !Commit()) {
    Log::Error("save store {0}: {1} unsaved change(s) could not be written and are lost", path_,
               unsaved_.size() + (clearAll_ ? 1 : 0));
  }
  Disconnect();
}

int SaveStore::Connect(const std::string& path, SyncMode sync, std::string& error) {
  Disconnect();
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The reason must be built before Abandon, which closes the connection that Describe reads. `rc`
  // is captured by reference, so the lambda reports the code of the step that has just failed.
  auto failed = [&](const char* step) {
    error = std::string(step) + ": " + Describe(db_, rc);
    Abandon();
    return rc;
  };
  if (rc != SQLITE_OK) return failed("open");
  // SQLite falls back to reading only when the file may not be written.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    rc = SQLITE_READONLY;
    error = "open: the file is read-only";
    Abandon();
    return rc;
  }
  // Set before the first statement that needs a lock: a database busy elsewhere is retried for up
  // to 2000 ms before SQLITE_BUSY comes back.
  sqlite3_busy_timeout(db_, 2000);
  if ((rc = Exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failed("journal mode");
  const char* syncSql = sync == SyncMode::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
  if ((rc = Exec(db_, syncSql)) != SQLITE_OK) return failed("synchronous");

  sqlite3_stmt* check = nullptr;
  if ((rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr)) != SQLITE_OK) {
    return failed("integrity check");
  }
  rc = sqlite3_step(check);
  const unsigned char* first = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  // The column's text belongs to the statement, so it is copied before the finalize frees it.
  std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return failed("integrity check");
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    Abandon();
    return SQLITE_CORRUPT;
  }

  if ((rc = Exec(db_,
                 "CREATE TABLE IF NOT EXISTS entries("
                 "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK) {
    return failed("create table");
  }
  const char* upsert =
      "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
  // Prepared after the table exists, because SQLite resolves table and column names while
  // preparing. Each statement is reused for the life of the connection.
  if ((rc = sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM entries WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                               nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v3(db_, "DELETE FROM entries", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr)) !=
          SQLITE_OK) {
    return failed("prepare");
  }
  // The file may be writable while its shared-memory index is not (another user's, or a folder
  // of that name): SQLite then reads and refuses every write. A write in a transaction rolled
  // back at once finds that out now, before the player's first move is lost.
  if ((rc = Exec(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return failed("write check");
  // The empty string is a valid key and may already be stored; the conflict clause turns that case
  // into an update, so the check does not fail on a duplicate. The insert's code is kept in `rc`,
  // apart from the rollback's.
  rc = Exec(db_, "INSERT INTO entries(key, kind, value) VALUES('', 0, 0) ON CONFLICT(key) DO UPDATE SET kind = kind");
  Exec(db_, "ROLLBACK");
  if (rc != SQLITE_OK) return failed("write check");
  if ((rc = Load()) != SQLITE_OK) return failed("read entries");
  path_ = path;
  return SQLITE_OK;
}

int SaveStore::Load() {
  values_.clear();
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM entries", -1, &select, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    sqlite3_int64 kind = sqlite3_column_int64(select, 1);
    if (kind == kInt) {
      sqlite3_int64 v = sqlite3_column_int64(select, 2);
      // SQLite integers have 64 bits. A stored 2147483648 is one above the largest 32-bit value,
      // so it is logged and skipped rather than wrapped to a negative number; its row stays in the
      // table.
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        Log::Error("save store: integer \"{0}\" is out of range ({1}); ignored", key, v);
        continue;
      }
      values_.emplace(std::move(key), static_cast<std::int32_t>(v));
    } else if (kind == kFloat) {
      values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
    } else if (kind == kText) {
      const unsigned char* text = sqlite3_column_text(select, 2);
      std::string value = text ? std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(sqlite3_column_bytes(select, 2)))
                               : std::string();
      values_.emplace(std::move(key), std::move(value));
    } else {
      Log::Error("save store: entry \"{0}\" has an unknown kind {1}; ignored", key, kind);
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SaveStore::Abandon() {
  // Closing would checkpoint the log into the file; leave both as they are, to be moved aside.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
}

void SaveStore::Disconnect() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones. Finalizing null does nothing, so this also serves a connection that failed halfway or
  // never opened.
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
}

// The map must change before Commit, because WriteKey takes the value from there. unsaved_ holds
// keys, not values: if writing 5 under a key fails and 7 follows, one row is written, with 7.
bool SaveStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  unsaved_.emplace(key);
  return Commit();
}

bool SaveStore::Commit() {
  // A single change commits on its own; the changes failed writes left behind go in one
  // transaction with it.
  const bool batch = unsaved_.size() + (clearAll_ ? 1 : 0) > 1;
  int rc = batch ? Exec(db_, "BEGIN IMMEDIATE") : SQLITE_OK;
  // The wipe runs before the keys, which were all changed after it; the other order would delete
  // their new rows.
  if (rc == SQLITE_OK && clearAll_) rc = Finish(deleteAll_);
  for (auto key = unsaved_.begin(); rc == SQLITE_OK && key != unsaved_.end(); ++key) rc = WriteKey(*key);
  if (rc == SQLITE_OK && batch) rc = Exec(db_, "COMMIT");
  if (rc != SQLITE_OK) {
    // Read before the rollback, whose own result would replace the connection's message.
    const std::string reason = Describe(db_, rc);
    // Some failures, such as a full disk, may make SQLite roll back by itself. Autocommit being
    // off shows that the transaction is still open, and leaving it so would make the next BEGIN
    // fail.
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    if (!failing_) {
      Log::Error("save store {0}: cannot write ({1}); the changes are kept and written with the next write that succeeds",
                 path_, reason);
    }
    failing_ = true;
    return false;
  }
  if (failing_) Log::Debug("save store {0}: writing again; the kept changes are saved", path_);
  failing_ = false;
  unsaved_.clear();
  clearAll_ = false;
  return true;
}

// The map decides what is written: a key absent from it is deleted from the table, and deleting a
// row that does not exist still succeeds.
int SaveStore::WriteKey(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    BindText(delete_, 1, key);
    return Finish(delete_);
  }
  BindText(upsert_, 1, key);
  if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
    sqlite3_bind_int(upsert_, 2, kInt);
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const auto* f = std::get_if<float>(&it->second)) {
    sqlite3_bind_int(upsert_, 2, kFloat);
    sqlite3_bind_double(upsert_, 3, *f);
  } else {
    sqlite3_bind_int(upsert_, 2, kText);
    BindText(upsert_, 3, std::get<std::string>(it->second));
  }
  return Finish(upsert_);
}

bool SaveStore::SetInt(std::string_view key, std::int32_t value) { return Put(key, value); }
bool SaveStore::SetFloat(std::string_view key, float value) { return Put(key, value); }
bool SaveStore::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }

// get_if gives null when the variant holds another type, so nothing is converted: after
// SetInt("volume", 1), GetFloat("volume", 0.5f) returns 0.5.
template <typename V>
const V* SaveStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<V>(&it->second);
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t def) const {
  const auto* v = Find<std::int32_t>(key);
  return v ? *v : def;
}

float SaveStore::GetFloat(std::string_view key, float def) const {
  const auto* v = Find<float>(key);
  return v ? *v : def;
}

std::string SaveStore::GetString(std::string_view key, std::string_view def) const {
  const auto* v = Find<std::string>(key);
  return v ? *v : std::string(def);
}

bool SaveStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool SaveStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Noted even when the map lacks the key, since the table may hold a row that Load skipped for
  // its kind or range.
  unsaved_.emplace(key);
  return Commit();
}

bool SaveStore::DeleteAll() {
  values_.clear();
  // Earlier pending keys are dropped because the wipe covers them; keys set afterwards are noted
  // anew and written after it.
  unsaved_.clear();
  clearAll_ = true;
  return Commit();
}

}  // namespace engine
