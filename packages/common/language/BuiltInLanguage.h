#pragma once
// Texts of the packaged language table for a screen that shows before the game's content is
// settled (the content update, which runs before any bundle is there): read once from the
// built-in resources, never from a bundle, and kept apart from TBL_Language, which reads the
// game's content wherever it comes from and so must not be loaded this early.
#include <string>
#include <vector>

namespace Common {

class BuiltInLanguage {
 public:
  // The key's text in the player's language (settled on the first run, as the language table
  // does, and set as the interface's language); "Null_" + key, logged, for a missing key.
  static std::string Text(const std::string& key);
  // The same as a pattern for `args` ("{0}", "{1}", ...).
  static std::string Text(const std::string& key, const std::vector<std::string>& args);
};

}  // namespace Common
