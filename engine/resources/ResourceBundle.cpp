/*
 * Opens a zip archive held whole in memory, indexes the entries it will serve and inflates one of
 * them per request. Open reads the file and hands its bytes to FromBytes, which has libzip accept
 * them before the constructor builds the name-to-index map that EntryNames and Read work from.
 * Verify stands apart: it opens the file by path, keeps nothing and reads through the entries to
 * find damage. Reads of one bundle share a single libzip handle, which must not be used by several
 * threads at once.
 */
#include "engine/resources/ResourceBundle.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

#include <zip.h>

#include <algorithm>

namespace engine::resources {

// The archive's bytes and libzip's view of them; the bytes must outlive the view.
struct ResourceBundle::Archive {
  // libzip reads through a pointer into this buffer, so it must not be resized or replaced once
  // `zip` is open.
  Bytes bytes;
  zip_t* zip = nullptr;
  // This body runs before the members are destroyed, so the view is closed while `bytes` still
  // exists.
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

namespace {

// `error` gets the bare reason, while the log line adds the file's name.
void Fail(const std::filesystem::path& file, const std::string& reason, std::string& error) {
  error = reason;
  Log::Error("bundle {0} cannot be used: {1}", file.string(), reason);
}

}  // namespace

// Compares whole parts between slashes, so "a/../b" is refused at its second part while "a..b"
// passes. An empty name is refused too.
bool ResourceBundle::IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // For "a/" the last pass starts at 2, the name's length, which find and substr still accept;
  // start then becomes 3 and the loop ends.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

ResourceBundle::ResourceBundle(std::filesystem::path file, std::unique_ptr<Archive> archive)
    : file_(std::move(file)), archive_(std::move(archive)) {
  const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // Raw names are the stored bytes without charset conversion, so Read must be asked for exactly
    // those bytes.
    const char* raw = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!raw) continue;
    const std::string name = raw;
    if (!name.empty() && name.back() == '/') continue;  // a folder entry holds no bytes
    if (!IsSafeEntryName(name)) {
      Log::Error("bundle {0}: the entry \"{1}\" climbs out of its folder and is not served", file_.string(), name);
      continue;
    }
    // emplace keeps the index already there if a name is met twice.
    entries_.emplace(name, static_cast<std::uint64_t>(i));
  }
}

// Defined here because the unique_ptr needs the complete Archive type to delete it, and the header
// only declares it.
ResourceBundle::~ResourceBundle() = default;

std::shared_ptr<ResourceBundle> ResourceBundle::Open(const std::filesystem::path& file, std::string& error) {
  std::string reason;
  std::optional<Bytes> bytes = RegularFile::ReadBytes(file, kMaxBundleSize, reason);
  if (!bytes) {
    Fail(file, "the file " + reason, error);
    return nullptr;
  }
  return FromBytes(file, std::move(*bytes), error);
}

std::shared_ptr<ResourceBundle> ResourceBundle::FromBytes(const std::filesystem::path& file, Bytes bytes,
                                                          std::string& error) {
  auto archive = std::make_unique<Archive>();
  archive->bytes = std::move(bytes);
  if (archive->bytes.empty()) {
    Fail(file, "the file is empty", error);
    return nullptr;
  }
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 tells libzip not to free the buffer, which stays owned by `archive`.
  zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zipError);
  if (source) {
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    // A successful open takes over the source and zip_discard later releases it; after a failed
    // open it is still ours to free.
    if (!archive->zip) zip_source_free(source);
  }
  if (!archive->zip) {
    // The message text belongs to `zipError`, so it is copied into the reason before
    // zip_error_fini.
    Fail(file, std::string("not a whole zip archive (") + zip_error_strerror(&zipError) + ")", error);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  // make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<ResourceBundle>(new ResourceBundle(file, std::move(archive)));
}

std::string ResourceBundle::Verify(const std::filesystem::path& file) {
  int code = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    zip_error_t error;
    // zip_open reports only a number, so an error object is built from it to get the text.
    zip_error_init_with_code(&error, code);
    std::string reason = std::string("not a whole zip archive (") + zip_error_strerror(&error) + ")";
    zip_error_fini(&error);
    return reason;
  }
  std::string problem;
  std::vector<std::uint8_t> piece(64 * 1024);
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && problem.empty(); ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    const std::string name = raw ? raw : "";
    if (name.empty() || name.back() == '/' || !IsSafeEntryName(name)) continue;  // never served
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntrySize) {
      problem = "the entry \"" + name + "\" has no size or is over the limit";
      break;
    }
    zip_file_t* entry = zip_fopen_index(zip, index, 0);
    zip_uint64_t total = 0;
    // Starting at 1 forces a first read. An entry of 100000 bytes gives 65536, then 34464 if the
    // pieces come full, then one more read whose 0 marks the end and whose -1 reports a bad
    // checksum. An entry longer than its stated size stops the loop as soon as `total` passes that
    // size.
    zip_int64_t got = entry ? 1 : -1;
    while (got > 0 && total <= stat.size) {
      got = zip_fread(entry, piece.data(), piece.size());
      if (got > 0) total += static_cast<zip_uint64_t>(got);
    }
    if (got < 0 || total != stat.size) problem = "the entry \"" + name + "\" is damaged";
    if (entry) zip_fclose(entry);
  }
  zip_discard(zip);
  return problem;
}

std::vector<std::string> ResourceBundle::EntryNames() const {
  std::vector<std::pair<std::uint64_t, std::string>> byIndex;
  // The map is sorted by name, so the pairs put the index first: "b" at 0 and "a" at 1 come out as
  // "b", "a".
  for (const auto& [name, index] : entries_) byIndex.emplace_back(index, name);
  std::sort(byIndex.begin(), byIndex.end());
  std::vector<std::string> names;
  for (auto& entry : byIndex) names.push_back(std::move(entry.second));
  return names;
}

std::optional<Bytes> ResourceBundle::Read(const std::string& entry) const {
  auto it = entries_.find(entry);
  if (it == entries_.end()) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_->zip, it->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    Log::Error("bundle {0}: the entry \"{1}\" has no size", file_.string(), entry);
    return std::nullopt;
  }
  // Checked before the buffer is allocated, since its length comes from the size stated in the
  // archive.
  if (stat.size > kMaxEntrySize) {
    Log::Error("bundle {0}: the entry \"{1}\" inflates to {2} bytes, over the limit of {3}", file_.string(), entry,
               stat.size, kMaxEntrySize);
    return std::nullopt;
  }
  zip_file_t* opened = zip_fopen_index(archive_->zip, it->second, 0);
  if (!opened) {
    Log::Error("bundle {0}: the entry \"{1}\" cannot be opened: {2}", file_.string(), entry,
               zip_strerror(archive_->zip));
    return std::nullopt;
  }
  Bytes bytes(static_cast<std::size_t>(stat.size));
  zip_uint64_t done = 0;
  bool ok = true;
  while (ok) {
    // Reading on past the stated size lets libzip check the entry's CRC at its end.
    std::uint8_t spare = 0;
    // With a stated size of 10, reads fill the buffer until `done` is 10, then ask for one byte
    // into `spare`: 0 ends the entry and 1 means it is too long. An empty entry goes straight to
    // `spare`.
    void* into = done < bytes.size() ? static_cast<void*>(bytes.data() + done) : &spare;
    const zip_uint64_t want = done < bytes.size() ? bytes.size() - done : 1;
    const zip_int64_t got = zip_fread(opened, into, want);
    if (got < 0) {
      Log::Error("bundle {0}: the entry \"{1}\" is damaged: {2}", file_.string(), entry, zip_file_strerror(opened));
      ok = false;
    } else if (got == 0) {
      break;
    } else if (done >= bytes.size()) {
      Log::Error("bundle {0}: the entry \"{1}\" is longer than its stated size", file_.string(), entry);
      ok = false;
    } else {
      done += static_cast<zip_uint64_t>(got);
    }
  }
  zip_fclose(opened);
  // A read of 0 also ends the loop when data stops early, which only this count reveals.
  if (ok && done != bytes.size()) {
    Log::Error("bundle {0}: the entry \"{1}\" is truncated", file_.string(), entry);
    ok = false;
  }
  if (!ok) return std::nullopt;
  return bytes;
}

std::string ResourceBundle::Describe(const std::string& entry) const { return file_.string() + ":" + entry; }

}  // namespace engine::resources
