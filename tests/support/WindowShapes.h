#pragma once
// The window shapes the layout tests try: narrow and wide portraits, a square, landscapes (a
// laptop's window, a short wide strip) and the two portrait sizes the game is drawn for.
#include <vector>

namespace testsupport {

struct WindowShape {
  int width, height;
};

inline const std::vector<WindowShape>& WindowShapes() {
  static const std::vector<WindowShape> shapes = {{270, 960},  {400, 960},  {960, 960},  {1280, 720},
                                                  {1000, 600}, {1080, 400}, {1080, 1920}, {540, 960}};
  return shapes;
}

}  // namespace testsupport
