#pragma once
// What the build declares about its layers: each layer (a top-level folder) and the layers it
// uses, the layers that may include platform headers, and the patterns that name platform
// headers. CMake writes these as a rules file (see cmake/DecantLayers.cmake).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

class LayerRules {
 public:
  // Lines "layer NAME [USED...]", "platform LAYER...", "headers PATTERN..."; "#" starts a comment.
  // Nothing, with the reason in `error`, for a line it does not know or a layer used undeclared.
  static std::optional<LayerRules> Parse(std::string_view text, std::string& error);

  void AddLayer(const std::string& name, const std::vector<std::string>& uses);
  void AllowPlatform(const std::string& layer) { platform_.insert(layer); }
  void AddPlatformHeaders(const std::string& pattern) { headers_.push_back(pattern); }

  bool IsLayer(const std::string& name) const { return uses_.count(name) > 0; }
  std::vector<std::string> Layers() const;
  // The layers `from` may include besides itself: those it uses, directly or through others.
  std::set<std::string> Below(const std::string& from) const;
  bool MayInclude(const std::string& from, const std::string& to) const;
  bool MayIncludePlatform(const std::string& layer) const { return platform_.count(layer) > 0; }
  const std::set<std::string>& PlatformLayers() const { return platform_; }
  // The pattern that names `include` as a platform header, or nothing. A pattern is a file name
  // ("zip.h"), a folder ("curl": everything below it) or a prefix ending in * ("SDL*").
  std::optional<std::string> PlatformPattern(std::string_view include) const;

 private:
  std::map<std::string, std::vector<std::string>> uses_;
  std::set<std::string> platform_;
  std::vector<std::string> headers_;
};

}  // namespace layers
