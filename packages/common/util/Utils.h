#pragma once
// The framework's static helpers: weighted random choice, shuffle and small sorts (Utils.cpp),
// the text scrambler, colour and number parsing (UtilsText.cpp), and 2D/3D geometry
// (UtilsGeometry.cpp), child lookup (UtilsFind.cpp), pictures (UtilsPicture.cpp), the pointer
// and camera (UtilsPointer.cpp). Randomness comes from the current App's generator. Text that
// does not parse throws std::invalid_argument, or std::out_of_range when the number does not fit.
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "packages/common/util/BigInt.h"
#include "packages/common/util/SortData.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common {

class Utils {
 public:
  // An index drawn with probability weight / total. A weight of 0 is never drawn, except that
  // the last index comes out when every weight is 0 or the draw is exactly 1; no weights give -1.
  // Each form takes arrays and lists alike.
  static int RandomByWeight(std::span<const std::int32_t> weights);
  static int RandomByWeight(std::span<const float> weights);
  // The same choice for a given draw r in [0, 1].
  static int IndexByWeight(std::span<const std::int32_t> weights, float r);
  static int IndexByWeight(std::span<const float> weights, float r);

  // Fisher-Yates from the back over the first `length` elements (all when negative).
  template <typename Sequence>
  static void Shuffle(Sequence& array, int length = -1) {
    const int count = static_cast<int>(std::size(array));
    if (length < 0) length = count;
    if (length > count) throw std::out_of_range("Shuffle: length is larger than the element count");
    engine::Random& random = engine::App::Current().GetRandom();
    while (length > 1) {
      int k = random.Range(0, length);
      using std::swap;
      swap(array[k], array[length - 1]);
      --length;
    }
  }

  // Stable ascending bubble sorts (by `num` for SortData).
  static void Sort(std::vector<SortData>& arrNum);
  static void Sort(std::span<std::int32_t> arrNum);

  // The XOR scrambler over UTF-16 units (its own inverse); the key defaults to the table key
  // (the "tableKey" setting, see CommonSettings.h).
  static std::string TableKey();
  static std::u16string TextEncrypt(std::string_view content, const std::string& secretKey = TableKey());
  static std::u16string TextDecrypt(std::string_view msg, const std::string& secretKey = TableKey());
  static std::string TextDecrypt_str(std::string_view msg, const std::string& secretKey = TableKey());

  // "RRGGBB" or "RRGGBBAA", with any "0x" and "#" removed first.
  static engine::Color HexToColor(std::string_view hex);
  // "<color=HEX>STR</color>", with `str` in its text form.
  template <typename V>
  static std::string SetTextHexColor(const V& str, std::string_view hex) {
    return fmt::format("<color={0}>{1}</color>", hex, str);
  }

  // Decimal text (surrounding blanks and a leading '+' allowed); floats use '.' whatever the locale.
  static std::int32_t ToInt(std::string_view go);
  static float ToFloat(std::string_view go);
  static double ToDouble(std::string_view go);
  static std::int64_t Tolong(std::string_view value);
  static BigInt ToBigInt(std::int32_t value);

  // Angles in degrees.
  static float GetAngle_180(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis);
  static float GetAngle_360(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis);
  // Samples of the Bezier curve over the control points `points` (which must not be empty).
  static std::vector<engine::Vec3> GetPathPoints(std::span<const engine::Vec3> points);
  static int GetNnumber(std::span<const engine::Vec3> points);
  static engine::Vec3 GetPoint(std::span<const engine::Vec3> points, int pointNumber, int Index);
  // A point `percent` of the way from pos1 to pos2, pushed `width` sideways about `rotAxis`.
  static engine::Vec3 GetPathZeroPos(engine::Vec3 pos1, engine::Vec3 pos2, engine::Vec3 rotAxis, float width,
                                     float percent = 0.5f);
  static float GetFillX(float width, float f);
  static float GetFloatDis(float f1, float f2);

  // The node at the slash-separated child path under `go` ("Unlocked_/Bt/Fill"); a missing child
  // throws std::out_of_range naming the path.
  static engine::Node& Find(engine::Node& go, std::string_view path);
  // The component of kind T on that child (null when it has none), or the child itself for
  // T = engine::Node; from a node or from a component's node.
  template <typename T>
  static T* Find(engine::Node& go, std::string_view path) {
    engine::Node& child = Find(go, path);
    if constexpr (std::is_same_v<T, engine::Node>)
      return &child;
    else
      return child.GetComponent<T>();
  }
  template <typename T>
  static T* Find(const engine::Component& go, std::string_view path) {
    return Find<T>(go.GetNode(), path);
  }

  // Pictures. A texture as Base64 text of its PNG bytes (empty, logged, when it cannot be
  // encoded); Base64 text of an image file back to a texture of the image's size (a logged
  // magenta stand-in when the text or the image is damaged); a sprite of the whole texture with
  // its pivot at the centre.
  static std::string TextureToBase64(const engine::render::Texture& t2d);
  static engine::render::TexturePtr Base64ToTexture(std::string_view Base64STR);
  static engine::render::SpritePtr TextureToSprite(const engine::render::TexturePtr& tex);
  // A pixel position in the sprite's texture (from its lower-left) as an offset from the centre
  // of the renderer's world bounds, in world units; and back.
  static engine::Vec2 GetPxToWorldPos(const engine::render::SpriteRenderer& sr, engine::Vec2 wh);
  static engine::Vec2 GetWorldToPxPos(const engine::render::SpriteRenderer& sr, engine::Vec2 xy);

  // Pointer and camera; screen points are pixels from the lower-left. Whether any interface
  // element that takes the pointer lies under the point; the nodes of those whose tag is `tag`, in
  // hit order (topmost first); a screen point (z: distance along the view) in world space.
  static bool IsPointerOverNode(engine::Vec2 mousePosition);
  static std::vector<engine::Node*> IsPointerOverNode(engine::Vec2 mousePosition, std::string_view tag);
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 value, const engine::render::Camera& camera);
};

}  // namespace Common
