/*
 * Ties each face value to a family name, a package and file paths through one constant table, and
 * decides which face a script gets first and which ones to try after it. Nothing here keeps state:
 * the caller passes in the CJK face that its text calls for.
 */
#include "engine/text/FontFace.h"

namespace engine::text {
namespace {

constexpr std::string_view kCore = "fonts-noto-core";
constexpr std::string_view kCjk = "fonts-noto-cjk";
constexpr std::string_view kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr std::string_view kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// InfoOf indexes this table with the enum's value, so the rows must keep the order of Face. The
// four CJK rows share two files and differ by collection index, for example 2 for SC and 0 for JP.
constexpr std::array<FaceInfo, kFaceCount> kFaces{{
    {"Noto Sans", kCore, "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    {"Noto Naskh Arabic", kCore, "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf", 0},
    {"Noto Sans Devanagari", kCore, "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0},
    {"Noto Sans CJK SC", kCjk, kCjkRegular, kCjkBold, 2},
    {"Noto Sans CJK TC", kCjk, kCjkRegular, kCjkBold, 3},
    {"Noto Sans CJK JP", kCjk, kCjkRegular, kCjkBold, 0},
    {"Noto Sans CJK KR", kCjk, kCjkRegular, kCjkBold, 1},
}};

}  // namespace

const FaceInfo& InfoOf(Face face) { return kFaces[static_cast<int>(face)]; }

Face PrimaryFace(Script script, Face cjk) {
  switch (script) {
    case Script::Arabic: return Face::Arabic;
    case Script::Devanagari: return Face::Devanagari;
    case Script::Cjk: return cjk;
    default: return Face::Sans;
  }
}

// The primary face can appear in this list as well, so Pick skips it there.
std::array<Face, 4> FallbackOrder(Face cjk) { return {Face::Sans, cjk, Face::Arabic, Face::Devanagari}; }

}  // namespace engine::text
