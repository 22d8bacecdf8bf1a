#pragma once
// Named float parameters read by the drawing code. The "Fill" shader hides the top fraction "_U"
// of a sprite (1 hides all of it, 0 none), which is how water bands show their level.
#include <map>
#include <memory>
#include <string>

namespace engine::render {

class Material {
 public:
  static constexpr const char* kSpriteShader = "Sprite";
  static constexpr const char* kFillShader = "Fill";
  static constexpr const char* kFillParameter = "_U";

  explicit Material(std::string shader = kSpriteShader) : shader_(std::move(shader)) {}

  const std::string& Shader() const { return shader_; }
  bool IsFill() const { return shader_ == kFillShader; }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 for a parameter never set.
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.contains(name); }
  const std::map<std::string, float>& Floats() const { return floats_; }

  // Takes the shader and every parameter of `other`.
  void CopyPropertiesFromMaterial(const Material& other);

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine::render
