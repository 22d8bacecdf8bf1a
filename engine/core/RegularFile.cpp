/*
 * Reads a whole file into memory under a byte cap, reporting failure as a phrase meant to follow
 * the path. Both public readers share one template, which opens the file first and examines the
 * open descriptor, so the file checked is the file read even if the path is replaced meanwhile.
 * The cap is applied twice, to the size reported and to the bytes that really arrive.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The whole file into a buffer of characters or bytes (std::string or std::vector<std::uint8_t>).
template <typename Buffer>
std::optional<Buffer> ReadAs(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& error) {
  // Without O_NONBLOCK, opening a FIFO nobody writes to would wait for ever.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    error = errno == ENOENT ? "does not exist" : std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info{};
  if (::fstat(file.fd, &info) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "is a folder, not a file";
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "is not a regular file (a device, a pipe or a socket)";
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > maxBytes) {
    error = "is " + RegularFile::SizeText(size) + ", over the limit of " + RegularFile::SizeText(maxBytes);
    return std::nullopt;
  }
  // The file may still grow while it is read: read no more than one byte past the cap.
  Buffer bytes;
  // The spare byte lets an unchanged file reach its end without growing the buffer: 10 bytes go
  // into 11, and the next read returns 0.
  bytes.resize(static_cast<std::size_t>(size) + 1);
  std::size_t done = 0;
  while (true) {
    if (done == bytes.size()) {
      // A full buffer larger than the cap already proves the file too long, so reading stops and
      // the check after the loop reports it.
      if (bytes.size() > maxBytes) break;
      // With a cap of 100 and a reported size of 10, the buffer grows 11, 22, 44, 88, 101.
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes + 1, bytes.size() * 2)));
    }
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the read before any data came; trying again loses nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done > maxBytes) {
    error = "grew past the limit of " + RegularFile::SizeText(maxBytes) + " while it was read";
    return std::nullopt;
  }
  // Cuts off the unused tail, also when the file shrank after its size was taken.
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::optional<std::string> RegularFile::Read(const std::filesystem::path& path, std::uint64_t maxBytes,
                                             std::string& error) {
  return ReadAs<std::string>(path, maxBytes, error);
}

std::optional<std::vector<std::uint8_t>> RegularFile::ReadBytes(const std::filesystem::path& path,
                                                                std::uint64_t maxBytes, std::string& error) {
  return ReadAs<std::vector<std::uint8_t>>(path, maxBytes, error);
}

std::string RegularFile::SizeText(std::uint64_t bytes) {
  // MiB is tried first because whole MiB are whole KiB too; 1536 fits neither and stays "1536
  // bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace engine
