/*
 * Reports circles in a graph of named folders, one for each group of folders that can all reach
 * each other. Cycles gets the groups from Components, then ShortestCircle searches each from its
 * alphabetically first name, and the sorted result is the same on every run. A group holding
 * several circles still yields one.
 */
#include "tools/layers/FolderCycles.h"

#include <algorithm>
#include <deque>
#include <functional>

namespace layers {
namespace {

using Edges = std::map<std::string, std::set<std::string>>;

// Tarjan's strongly connected components.
std::vector<std::set<std::string>> Components(const Edges& edges) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> out;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = edges.find(v); it != edges.end())
      for (const std::string& w : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          // A visited name that has left the stack belongs to a finished component, so it must not
          // lower low[v].
          low[v] = std::min(low[v], index[w]);
        }
      }
    if (low[v] != index[v]) return;
    std::set<std::string> component;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      component.insert(w);
    } while (w != v);
    // Single folders are dropped, even one with an edge to itself.
    if (component.size() > 1) out.push_back(std::move(component));
  };
  for (const auto& [v, targets] : edges)
    if (!index.count(v)) visit(v);
  return out;
}

// The shortest way from `start` back to itself inside `component` (breadth first).
std::vector<std::string> ShortestCircle(const Edges& edges, const std::set<std::string>& component,
                                        const std::string& start) {
  std::map<std::string, std::string> cameFrom;
  std::deque<std::string> open{start};
  while (!open.empty()) {
    const std::string v = open.front();
    open.pop_front();
    for (const std::string& w : edges.at(v)) {
      if (!component.count(w)) continue;
      if (w == start) {
        std::vector<std::string> circle{start};
        // Walking back from v and inserting at position 1 restores forward order: for a, b, c the
        // list grows a; a c; a b c, and then a closes it.
        for (std::string at = v; at != start; at = cameFrom.at(at)) circle.insert(circle.begin() + 1, at);
        circle.push_back(start);
        return circle;
      }
      // emplace keeps the first, shortest way to w and queues it once.
      if (cameFrom.emplace(w, v).second) open.push_back(w);
    }
  }
  return {};
}

}  // namespace

std::vector<std::vector<std::string>> FolderGraph::Cycles() const {
  std::vector<std::vector<std::string>> out;
  for (const auto& component : Components(edges_)) out.push_back(ShortestCircle(edges_, component, *component.begin()));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace layers
