/*
 * Loads level lists by judging the format from the text before choosing a reader, and writes
 * output as raw bytes, with failures coming back as false plus a message that starts with the
 * path.
 */
#include "tools/levels/LevelSource.h"

#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace levels {

bool LevelSource::Read(const std::string& path, const std::string& key, std::vector<Water::Level>& levels,
                       std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::string content;
  if (in) content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    error = fmt::format("{}: cannot read the file", path);
    return false;
  }
  const std::string_view text = Water::LevelJson::SkipByteOrderMark(content);
  const auto first = text.find_first_not_of(" \t\r\n");
  // An empty or blank file has no first character, so it goes to the packaged reader; "  [1" has
  // its first character at index 2 and is read as JSON.
  const bool plain = first != std::string_view::npos && text[first] == '[';
  std::string fault;
  const bool read = plain ? Water::LevelJson::Read(content, levels, fault)
                          : Water::LevelFile::Unpack(content, key, levels, fault);
  if (!read) error = fmt::format("{}: {}{}", path, plain ? "" : "packaged level file: ", fault);
  return read;
}

bool LevelSource::Write(const std::string& path, const std::string& content, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The flush forces buffered bytes out now, so that a full disk is reported here and not lost
  // when the stream closes.
  if (!out || !out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
    error = fmt::format("{}: cannot write the file", path);
    return false;
  }
  return true;
}

}  // namespace levels
