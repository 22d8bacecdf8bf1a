#pragma once
// The persistent key-value store of player state: 32-bit integers, 32-bit floats and texts under
// string keys. It is backed by SQLite in WAL mode; every write is committed before the call
// returns, so a process killed right after a write keeps it. Reads come from a write-through map.
// A write that cannot be committed (the disk is full) stays in the map and is committed with the
// next write that succeeds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class App;

class SaveStore {
 public:
  // How hard a commit pushes to disk. In WAL mode both survive a killed process; Normal may lose
  // the last commits on power loss, Full syncs the log on every commit.
  enum class SyncMode { Normal, Full };

  static constexpr const char* kFileName = "saves.db";

  // Opens or creates the store file for reading and writing. A file that fails its integrity check
  // or is not a database is moved aside (renamed with a timestamp suffix) with a logged error and
  // a fresh file is made. Any other failure (permissions, a read-only file or folder, a full disk,
  // a lock held by another process) returns null with the file and the reason in `error`, and
  // leaves the file and its log as they were.
  static std::unique_ptr<SaveStore> OpenFile(const std::filesystem::path& file, std::string& error,
                                             SyncMode sync = SyncMode::Normal);
  // The same store on SQLite's in-memory database (tests).
  static std::unique_ptr<SaveStore> OpenInMemory();

  // Adds the store as the App's service: the file kFileName in `dataDir`, created when missing (null,
  // with the reason in `error`, when the folder or the file cannot be used), or an in-memory one.
  static SaveStore* InstallFile(App& app, const std::filesystem::path& dataDir, std::string& error);
  static SaveStore& InstallInMemory(App& app);

  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Writes return false when the change could not be made durable; it is still visible to reads
  // and is committed with the next write that succeeds. The first failure of a run of failures is
  // logged, not every one.
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  // A missing key, or one stored with another kind, reads as `def`.
  std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  bool IsPersistent() const { return persistent_; }
  // Changes that failed to commit and wait for the next write.
  bool HasUnsaved() const { return clearAll_ || !unsaved_.empty(); }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  SaveStore() = default;
  // Opens `path` and loads every entry; returns an SQLite result code, the reason in `error`.
  int Connect(const std::string& path, SyncMode sync, std::string& error);
  int Load();
  void Disconnect();
  // Closes a connection that failed to open, leaving the file and its log untouched.
  void Abandon();
  bool Put(std::string_view key, Value value);
  // Commits the map's state of every unsaved key (its value, or its absence), after an unsaved
  // DeleteAll, in one transaction; on failure they all stay unsaved.
  bool Commit();
  int WriteKey(const std::string& key);
  template <typename V>
  const V* Find(std::string_view key) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  Map values_;
  std::set<std::string, std::less<>> unsaved_;
  bool clearAll_ = false;
  bool failing_ = false;  // the last commit failed (and was logged)
  std::string path_;
  bool persistent_ = false;
};

}  // namespace engine
