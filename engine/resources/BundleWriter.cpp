/*
 * Builds a zip archive entirely in memory. Write checks the whole entry list first, then opens an
 * archive over a growable libzip buffer, adds the entries in order and closes it; closing is the
 * step that compresses the data and writes it into the buffer. SourceBytes then copies the
 * finished archive out. A failure at any step gives no bytes and leaves the reason in `error`.
 */
#include "engine/resources/BundleWriter.h"

#include "engine/resources/ResourceBundle.h"

#include <zip.h>

#include <cstdio>
#include <set>

namespace engine::resources {
namespace {

// 2020-01-01 00:00 in the archive's own date and time fields.
constexpr zip_uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

// The bytes libzip wrote into an in-memory source.
std::optional<Bytes> SourceBytes(zip_source_t* source, std::string& error) {
  if (zip_source_open(source) < 0) {
    error = zip_error_strerror(zip_source_error(source));
    return std::nullopt;
  }
  // Going to the end and asking for the position gives the size; the second seek goes back so that
  // the read starts at the first byte.
  zip_source_seek(source, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(source);
  zip_source_seek(source, 0, SEEK_SET);
  // A failed tell gives a negative size, which must not become a huge allocation; the buffer stays
  // empty and the check after the close reports the failure.
  Bytes bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (size < 0 || read != size) {
    error = "the archive could not be read back";
    return std::nullopt;
  }
  return bytes;
}

bool AddEntry(zip_t* archive, const BundleEntry& entry, std::string& error) {
  // The final 0 tells libzip not to free the bytes. It only borrows them and reads them at
  // zip_close, so `entry` must stay alive and unchanged until then.
  zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // zip_file_add takes over the source only when it succeeds; after a failure it still has to be
    // freed here.
    if (data) zip_source_free(data);
    error = "entry \"" + entry.name + "\": " + zip_strerror(archive);
    return false;
  }
  const auto i = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(archive, i, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, entry.compress ? 9 : 0) != 0 ||
      zip_file_set_dostime(archive, i, kDosTime, kDosDate, 0) != 0) {
    error = "entry \"" + entry.name + "\": " + zip_strerror(archive);
    return false;
  }
  return true;
}

}  // namespace

std::optional<Bytes> BundleWriter::Write(const std::vector<BundleEntry>& entries, std::string& error) {
  // libzip writes no archive at all when there are no entries, so there would be nothing to read
  // back.
  if (entries.empty()) {
    error = "a bundle needs at least one entry";
    return std::nullopt;
  }
  std::set<std::string> seen;
  for (const BundleEntry& entry : entries) {
    if (!ResourceBundle::IsSafeEntryName(entry.name)) {
      error = "the entry name \"" + entry.name + "\" would climb out of the bundle's folder";
      return std::nullopt;
    }
    // Names are compared byte by byte, so "a.png" and "A.png" count as two entries.
    if (!seen.insert(entry.name).second) {
      error = "the entry name \"" + entry.name + "\" is given twice";
      return std::nullopt;
    }
  }
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
  if (!target) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return std::nullopt;
  }
  // The archive takes over one reference to the buffer and drops it when closed or discarded. This
  // second reference keeps the written bytes alive for SourceBytes.
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
  if (!archive) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    // A failed open takes over no reference, so both are released here: the one from creation and
    // the one from zip_source_keep.
    zip_source_free(target);
    zip_source_free(target);
    return std::nullopt;
  }
  zip_error_fini(&zipError);
  bool ok = true;
  for (const BundleEntry& entry : entries) {
    if (!(ok = AddEntry(archive, entry, error))) break;
  }
  // A successful close frees the archive, while a failed one leaves it open. That is why the
  // message can still be read from it and why it is then discarded, as after a failed AddEntry.
  if (ok && zip_close(archive) != 0) {
    error = zip_strerror(archive);
    ok = false;
  }
  if (!ok) zip_discard(archive);
  std::optional<Bytes> bytes = ok ? SourceBytes(target, error) : std::nullopt;
  zip_source_free(target);
  return bytes;
}

}  // namespace engine::resources
