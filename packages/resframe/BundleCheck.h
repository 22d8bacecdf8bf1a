#pragma once
// Whether a downloaded file can serve as a bundle: a whole zip archive whose every entry reads
// back whole (sizes and checksums), within the bundle reader's limits. Checked before it takes the
// place of the bundle in use, so that a cut or damaged download is never loaded.
#include <filesystem>
#include <string>

namespace MarlResFrame {

class BundleCheck {
 public:
  // Empty when the file is fit; otherwise why not (the bundle reader logs the details).
  static std::string Check(const std::filesystem::path& file);
};

}  // namespace MarlResFrame
