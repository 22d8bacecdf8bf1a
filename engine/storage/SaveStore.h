#pragma once
// The persistent key-value store of player state: 32-bit integers, 32-bit floats and texts under
// string keys. It is backed by SQLite in WAL mode; every write is committed before the call
// returns, so a process killed right after a write keeps it. Reads come from a write-through map.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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

  // Opens or creates the store file. A file that cannot be opened or fails its integrity check is
  // moved aside (renamed with a timestamp suffix) with a logged error and a fresh file is made; if
  // even that fails, the store lives in memory only (IsPersistent() is false).
  static std::unique_ptr<SaveStore> OpenFile(const std::filesystem::path& file, SyncMode sync = SyncMode::Normal);
  // The same store on SQLite's in-memory database (tests).
  static std::unique_ptr<SaveStore> OpenInMemory();

  // Adds the store as the App's service: the file kFileName in `dataDir`, or an in-memory one.
  static SaveStore& InstallFile(App& app, const std::filesystem::path& dataDir);
  static SaveStore& InstallInMemory(App& app);

  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // Writes return false with a logged error when the value could not be made durable; the value
  // is still visible to reads for the rest of the run.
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
  template <typename V>
  const V* Find(std::string_view key) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  Map values_;
  std::string path_;
  bool persistent_ = false;
};

}  // namespace engine
