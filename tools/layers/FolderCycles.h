#pragma once
// Folders as a graph of "includes a file of": finds the circles in it.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

class FolderGraph {
 public:
  void AddEdge(const std::string& from, const std::string& to) { edges_[from].insert(to); }
  // One shortest circle (first folder repeated at the end) for each group of folders that reach
  // one another, starting from the group's first folder by name.
  std::vector<std::vector<std::string>> Cycles() const;

 private:
  std::map<std::string, std::set<std::string>> edges_;
};

}  // namespace layers
