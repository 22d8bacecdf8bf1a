/*
 * Turns a coverage picture into signed distances in pixels, negative inside the shape and positive
 * outside, and reads them back at any point. The constructor runs two squared-distance transforms,
 * one to the covered cells and one to the uncovered, and joins them at the edge. Each transform
 * works along columns and then rows, which together give the straight-line distance between cells.
 */
#include "DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {
namespace {

// Finite rather than infinite, because meet subtracts two heights and infinity minus infinity is
// not a number. A picture without seeds keeps this value, a distance of 1e10.
constexpr double kFar = 1e20;

// Squared distance to the nearest seed along one line: the lower envelope of the parabolas
// rooted at every cell (height f there).
void Transform1d(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& v, std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  auto at = [&f](int i) { return f[static_cast<size_t>(i)]; };
  auto meet = [&](int q, int r) {
    return ((at(q) + static_cast<double>(q) * q) - (at(r) + static_cast<double>(r) * r)) / (2.0 * (q - r));
  };
  size_t k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = meet(q, v[k]);
    // Drops parabolas that the new one hides; z[0] at minus infinity ends the loop before k passes
    // 0. For heights {0, kFar, 0} the middle one goes, the outer two meet at 1, and the output is
    // {0, 1, 0}.
    while (s <= z[k]) {
      --k;
      s = meet(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const double d = q - v[k];
    out[static_cast<size_t>(q)] = d * d + at(v[k]);
  }
}

// Squared distance of every cell to the nearest cell where `seed` holds.
std::vector<double> SquaredDistances(const std::vector<bool>& seed, int width, int height) {
  std::vector<double> grid(seed.size());
  for (size_t i = 0; i < seed.size(); ++i) grid[i] = seed[i] ? 0 : kFar;
  const size_t n = static_cast<size_t>(std::max(width, height));
  std::vector<double> line(n), out(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < width; ++x) {
    line.resize(static_cast<size_t>(height));
    out.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) line[static_cast<size_t>(y)] = grid[static_cast<size_t>(y * width + x)];
    Transform1d(line, out, v, z);
    for (int y = 0; y < height; ++y) grid[static_cast<size_t>(y * width + x)] = out[static_cast<size_t>(y)];
  }
  for (int y = 0; y < height; ++y) {
    // The column results serve as heights here, so the squares add: a seed 3 across and 4 down
    // costs 16, then 9 + 16 = 25.
    line.assign(grid.begin() + y * width, grid.begin() + (y + 1) * width);
    out.resize(static_cast<size_t>(width));
    Transform1d(line, out, v, z);
    std::copy(out.begin(), out.end(), grid.begin() + y * width);
  }
  return grid;
}

}  // namespace

DistanceField::DistanceField(const std::vector<float>& coverage, int width, int height)
    : width_(width), height_(height), distance_(coverage.size()) {
  std::vector<bool> inside(coverage.size()), outside(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    inside[i] = coverage[i] >= 0.5f;
    outside[i] = !inside[i];
  }
  const std::vector<double> toInside = SquaredDistances(inside, width, height);
  const std::vector<double> toOutside = SquaredDistances(outside, width, height);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // Half a pixel between a cell and its neighbour across the edge; the coverage places the edge
    // within the cells it crosses.
    const float d = inside[i] ? 0.5f - static_cast<float>(std::sqrt(toOutside[i])) : static_cast<float>(std::sqrt(toInside[i])) - 0.5f;
    // Coverage is finer than whole cells near the edge: 0.75 gives -0.25, while a cell two steps
    // outside keeps 2 - 0.5 = 1.5.
    distance_[i] = std::fabs(d) < 1 ? 0.5f - coverage[i] : d;
  }
}

float DistanceField::At(Vec p) const {
  const float fx = std::clamp(p.x - 0.5f, 0.f, static_cast<float>(width_ - 1));
  const float fy = std::clamp(p.y - 0.5f, 0.f, static_cast<float>(height_ - 1));
  // Past the grid the border value grows by the gap: at width 10, x = 12.5 clamps to 9 and adds 3.
  const float beyond = std::hypot(p.x - 0.5f - fx, p.y - 0.5f - fy);
  // Capped at the last cell but one so that x1 is a real neighbour; a side of one pixel uses its
  // only cell twice.
  const int x0 = std::min(static_cast<int>(fx), width_ - 2 < 0 ? 0 : width_ - 2);
  const int y0 = std::min(static_cast<int>(fy), height_ - 2 < 0 ? 0 : height_ - 2);
  const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
  const float tx = fx - x0, ty = fy - y0;
  auto at = [this](int x, int y) { return distance_[static_cast<size_t>(y * width_ + x)]; };
  const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
  return top + (bottom - top) * ty + beyond;
}

}  // namespace art
