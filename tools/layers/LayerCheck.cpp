/*
 * Finds faults by resolving each scanned include to a project file and then judging it. An include
 * that reaches no project file can only break the platform rule; one that does is judged by the
 * layer of its target. Those that pass and lead to another folder become edges of a folder graph,
 * which is searched for circles once all includes are in, so circle faults come last in the
 * result.
 */
#include "tools/layers/LayerCheck.h"

#include "tools/layers/FolderCycles.h"
#include "tools/layers/IncludeScanner.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace layers {
namespace {

namespace fs = std::filesystem;

// With no '/' in the path, find gives npos and the whole path comes back.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }
std::string Folder(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

std::string Join(const std::set<std::string>& words, const std::string& none) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out.empty() ? none : out;
}

std::string Spelled(const Include& include) {
  return include.angled ? "<" + include.spelled + ">" : "\"" + include.spelled + "\"";
}

std::string Where(const Include& include) { return include.file + ":" + std::to_string(include.line); }

// The project file an include reaches, relative to the root: beside the including file (quotes
// only), then from the top of the tree, where every layer's include root mirrors its folder.
std::optional<std::string> Resolve(const fs::path& root, const Include& include) {
  std::vector<fs::path> candidates;
  // Tried first, so a quoted name that exists both beside the including file and at the root means
  // the neighbour.
  if (!include.angled) candidates.push_back(fs::path(include.file).parent_path() / include.spelled);
  candidates.push_back(include.spelled);
  for (const fs::path& candidate : candidates) {
    const fs::path rel = candidate.lexically_normal();
    // Normalising folds inner "..", so "game/water/../Level.h" becomes "game/Level.h"; a ".."
    // still in front points out of the tree. An absolute path would replace the root in root /
    // rel, so it is skipped too.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") continue;
    if (fs::is_regular_file(root / rel)) return rel.generic_string();
  }
  return std::nullopt;
}

class Checker {
 public:
  Checker(const fs::path& root, const LayerRules& rules) : root_(root), rules_(rules) {}

  CheckResult Run() {
    CheckResult result;
    const Scan scan = ScanIncludes(root_, rules_.Layers());
    for (const Include& include : scan.includes) Check(include, result.faults);
    for (const auto& circle : graph_.Cycles()) result.faults.push_back(Circle(circle));
    result.files = scan.files;
    result.includes = scan.includes.size();
    return result;
  }

 private:
  void Check(const Include& include, std::vector<std::string>& faults) {
    const std::string from = TopFolder(include.file);
    const std::optional<std::string> target = Resolve(root_, include);
    if (!target) {
      // The pattern is matched against the spelling, as there is no resolved path here. A header
      // that matches no pattern raises no fault.
      const std::optional<std::string> pattern = rules_.PlatformPattern(include.spelled);
      if (pattern && !rules_.MayIncludePlatform(from))
        faults.push_back(Where(include) + ": " + Spelled(include) + " is a platform header (" + *pattern +
                         "): only " + Join(rules_.PlatformLayers(), "no layer") +
                         " may include platform headers; the layers above reach the platform through engine services");
      return;
    }
    const std::string to = TopFolder(*target);
    if (!rules_.IsLayer(to)) {
      faults.push_back(Where(include) + ": " + Spelled(include) + " is in " + to +
                       "/, which is no layer: layer code includes only its own layer and the layers below it");
      return;
    }
    if (!rules_.MayInclude(from, to)) {
      faults.push_back(Where(include) + ": " + Spelled(include) + " is in the " + to + " layer, which the " + from +
                       " layer may not include (it may include " + Join(rules_.Below(from), "no other layer") +
                       "): layers point one way, app and tools -> game -> packages -> engine and host, host -> engine");
      return;
    }
    // An include within one folder adds no edge, so the graph has no folder pointing at itself and
    // a circle names at least two folders.
    const std::string a = Folder(include.file), b = Folder(*target);
    if (a == b) return;
    graph_.AddEdge(a, b);
    // emplace keeps the entry already there, so each pair of folders remembers the first include
    // that joined them. It is stored together with the edge, which is why Circle can use at() for
    // every step.
    firstInclude_.emplace(std::make_pair(a, b), include);
  }

  std::string Circle(const std::vector<std::string>& circle) const {
    std::string path, edges;
    // For the circle a, b, a the steps are (a, b) and (b, a), and the path reads "a -> b -> a".
    // The closing include is the one of the last step, from b to a.
    for (std::size_t i = 0; i + 1 < circle.size(); ++i) {
      const Include& include = firstInclude_.at({circle[i], circle[i + 1]});
      edges += (edges.empty() ? "" : "; ") + Where(include) + " includes " + Spelled(include);
      path += circle[i] + " -> ";
    }
    path += circle.back();
    const Include& closing = firstInclude_.at({circle[circle.size() - 2], circle.back()});
    return Where(closing) + ": " + Spelled(closing) + " closes the folder cycle " + path + " (" + edges +
           "): folders include one another one way only; move what both need into a folder below them";
  }

  // References to the arguments of CheckLayers, whose Checker lives only for that one call.
  const fs::path& root_;
  const LayerRules& rules_;
  FolderGraph graph_;
  std::map<std::pair<std::string, std::string>, Include> firstInclude_;
};

}  // namespace

CheckResult CheckLayers(const fs::path& root, const LayerRules& rules) { return Checker(root, rules).Run(); }

}  // namespace layers
