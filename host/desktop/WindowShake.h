#pragma once
// The desktop's vibration: the screen's content shakes sideways for a moment, less and less as it
// ends, and then sits where it was. A new shake while one runs starts it again.
namespace engine {
class App;
}

namespace host {

class WindowShake {
 public:
  static constexpr float kAmplitude = 10;   // pixels, at the start
  static constexpr double kFrequency = 25;  // swings a second

  explicit WindowShake(engine::App& app);
  ~WindowShake();
  WindowShake(const WindowShake&) = delete;
  WindowShake& operator=(const WindowShake&) = delete;

  void Start(double seconds);
  bool Shaking() const { return left_ > 0; }

 private:
  void Step();
  void Offset(float x) const;

  engine::App& app_;
  int hook_ = 0;
  double length_ = 0;
  double left_ = 0;
};

}  // namespace host
