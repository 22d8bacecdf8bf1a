#pragma once
// The Noto faces the text system draws with, where Debian puts them and which package brings
// them. Each script has its own face; the CJK face follows the text's language, since one code
// point is drawn differently in Simplified Chinese, Traditional Chinese, Japanese and Korean.
#include "engine/text/Script.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine::text {

enum class Face : std::uint8_t { Sans, Arabic, Devanagari, CjkSc, CjkTc, CjkJp, CjkKr };
inline constexpr int kFaceCount = 7;

struct FaceInfo {
  std::string_view family;         // the fontconfig family name
  std::string_view debianPackage;  // named in the error when the face is missing
  std::string_view regularPath;    // where the package installs it
  std::string_view boldPath;
  int collectionIndex;             // the face's index inside a .ttc collection
};

const FaceInfo& InfoOf(Face face);

// The face a script is drawn with; `cjk` is the CJK face the language asks for.
Face PrimaryFace(Script script, Face cjk);
// Where to look, in order, for a character the primary face lacks.
std::array<Face, 4> FallbackOrder(Face cjk);

}  // namespace engine::text
