/*
 * Draws measured levels as an SVG chart with two panels, pours above and colours below, over one
 * shared level axis. Svg first fixes the scales from the levels and the optional curve, then
 * appends the parts as text from back to front: shaded ranges, grid, dots and legend. Axis and
 * Panel turn level numbers and values into coordinates for all the drawing helpers.
 */
#include "tools/levels/CurvePlot.h"

#include "game/water/LevelLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

// The pours panel ends at 294 and the colours panel at 490; the gaps below them hold the tick
// numbers, the second panel's title and the caption at 528.
constexpr double kWidth = 860, kLeft = 56, kRight = 16;
constexpr double kPoursTop = 44, kPoursHeight = 250, kColorsTop = 340, kColorsHeight = 150, kHeight = 540;
constexpr const char* kLevelColour = "#2f6db5";
constexpr const char* kBreatherColour = "#e07b00";
constexpr const char* kRangeColour = "#dfe8f3";

// Level numbers on a log scale from 0.5 to the last level + 0.5, so every level has room.
class Axis {
 public:
  explicit Axis(int last) : low_(std::log(0.5)), high_(std::log(last + 0.5)) {}
  // Maps 0.5 to x = 56 and last + 0.5 to x = 844. With 100 levels, level 10 lands near x = 501, a
  // little past the middle. The last level must be at least 1, which keeps high_ above low_ and
  // the divisor above zero.
  double X(double number) const { return kLeft + (std::log(number) - low_) / (high_ - low_) * (kWidth - kLeft - kRight); }

 private:
  double low_, high_;
};

struct Panel {
  double top, height, most;
  // SVG's y grows downwards, so the value is subtracted from the bottom edge. In the pours panel
  // with most = 40, 0 lies at 294, 20 at 169 and 40 at 44.
  double Y(double v) const { return top + height - v / most * height; }
};

// The text goes into the markup as it stands, so it must hold no '<' or '&'; the callers pass
// numbers and fixed labels.
std::string Text(double x, double y, const std::string& text, const char* anchor = "middle", int size = 12) {
  return fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="{}" text-anchor="{}">{}</text>)", x, y, size, anchor,
                     text) + "\n";
}

std::string Frame(const Axis& axis, const Panel& panel, int last, int step, const std::string& title) {
  std::string svg;
  const double x0 = axis.X(0.5), x1 = axis.X(last + 0.5);
  for (int v = 0; v <= panel.most; v += step) {
    svg += fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="#e4e4e4"/>)", x0, panel.Y(v),
                       x1, panel.Y(v)) + "\n";
    svg += Text(x0 - 6, panel.Y(v) + 4, std::to_string(v), "end", 11);
  }
  for (int tick : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000}) {
    // The ticks ascend, so the first one past the last level ends the loop.
    if (tick > last) break;
    const double x = axis.X(tick);
    svg += fmt::format(R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#e4e4e4"/>)", x,
                       panel.top, panel.top + panel.height) + "\n";
    svg += Text(x, panel.top + panel.height + 15, std::to_string(tick), "middle", 11);
  }
  svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="none" stroke="#888"/>)", x0,
                     panel.top, x1 - x0, panel.height) + "\n";
  svg += Text(x0, panel.top - 8, title, "start", 13);
  return svg;
}

// The member pointer picks which range of a band is shaded, so one function serves both panels.
std::string Ranges(const Axis& axis, const Panel& panel, const DifficultyCurve& curve, Range CurveBand::*range) {
  std::string svg;
  for (std::size_t b = 0; b < curve.Bands().size(); ++b) {
    const CurveBand& band = curve.Bands()[b];
    const Range r = band.*range;
    // Half a level on each side makes a band ending at 20 meet one starting at 21, both at 20.5. A
    // band starting at level 1 begins at 0.5, the left edge of the axis.
    const double x0 = axis.X(band.first - 0.5), x1 = axis.X(band.last + 0.5);
    // Half a unit above and below gives a range whose min equals its max a visible height; 4 to 6
    // is shaded from 3.5 to 6.5.
    svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", x0,
                       panel.Y(r.max + 0.5), x1 - x0, panel.Y(r.min - 0.5) - panel.Y(r.max + 0.5), kRangeColour) + "\n";
    if (b > 0) {
      svg += fmt::format(R"(<line x1="{0:.1f}" y1="{1:.1f}" x2="{0:.1f}" y2="{2:.1f}" stroke="#9aa" stroke-dasharray="3,3"/>)",
                         x0, panel.top, panel.top + panel.height) + "\n";
    }
  }
  return svg;
}

std::string Dots(const Axis& axis, const Panel& panel, const std::vector<LevelFacts>& levels,
                 const DifficultyCurve* curve, int (*value)(const LevelFacts&)) {
  std::string regular, breathers;
  for (const LevelFacts& facts : levels) {
    // The order matters: the curve may be null, and TargetOf is asked only for numbers the curve
    // covers. Other levels are drawn as regular ones.
    const bool breather = curve && facts.number <= curve->LevelCount() && curve->TargetOf(facts.number).breather;
    (breather ? breathers : regular) += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{}"/>)", axis.X(facts.number),
                                                   panel.Y(value(facts)), breather ? 2.6 : 1.8);
  }
  // Breathers drawn last so the climbing levels around them do not hide them.
  return fmt::format("<g fill=\"{}\">{}</g>\n<g fill=\"{}\">{}</g>\n", kLevelColour, regular, kBreatherColour,
                     breathers);
}

}  // namespace

std::string CurvePlot::Svg(const std::vector<LevelFacts>& levels, const DifficultyCurve* curve) {
  // Takes the last entry's number as the highest, so the levels must come in ascending order. With
  // neither levels nor a curve the axis still covers level 1.
  const int last = std::max(levels.empty() ? 1 : levels.back().number, curve ? curve->LevelCount() : 1);
  int mostPours = 10;
  for (const LevelFacts& facts : levels) mostPours = std::max(mostPours, facts.Pours());
  if (curve) {
    for (const CurveBand& band : curve->Bands()) mostPours = std::max(mostPours, band.pours.max);
  }
  const Axis axis(last);
  // The + 1 keeps the top strictly above the largest value: 39 gives 40, but 40 gives 50. A range
  // shaded half a unit past its max therefore still fits.
  const Panel pours{kPoursTop, kPoursHeight, std::ceil((mostPours + 1) / 10.0) * 10};
  // Headroom above the largest colour count, so that a band's shaded range stays inside.
  const Panel colors{kColorsTop, kColorsHeight, Water::LevelLimits::kColorTableSize + 1.0};

  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" font-family="sans-serif">)"
      "\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
      kWidth, kHeight, kWidth, kHeight);
  // SVG paints later elements over earlier ones, so the ranges go in first and the grid and dots
  // stay visible on them.
  if (curve) {
    svg += Ranges(axis, pours, *curve, &CurveBand::pours);
    svg += Ranges(axis, colors, *curve, &CurveBand::colors);
  }
  svg += Frame(axis, pours, last, 10, "Shortest solution (proven pours)");
  svg += Frame(axis, colors, last, 2, "Colours");
  svg += Dots(axis, pours, levels, curve, [](const LevelFacts& f) { return f.Pours(); });
  svg += Dots(axis, colors, levels, curve, [](const LevelFacts& f) { return f.colors; });
  svg += Text((kLeft + kWidth - kRight) / 2, kHeight - 12, "level (log scale)");

  // Legend, top right.
  const double lx = kWidth - kRight - 330;
  svg += fmt::format(R"(<circle cx="{:.1f}" cy="20" r="3" fill="{}"/>)", lx, kLevelColour) + "\n";
  svg += Text(lx + 8, 24, "level", "start", 11);
  svg += fmt::format(R"(<circle cx="{:.1f}" cy="20" r="3" fill="{}"/>)", lx + 60, kBreatherColour) + "\n";
  svg += Text(lx + 68, 24, "breather", "start", 11);
  if (curve) {
    svg += fmt::format(R"(<rect x="{:.1f}" y="14" width="14" height="12" fill="{}"/>)", lx + 140, kRangeColour) + "\n";
    svg += Text(lx + 160, 24, "the curve's range per band", "start", 11);
  }
  return svg + "</svg>\n";
}

}  // namespace levels
