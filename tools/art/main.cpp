// decant-art: makes the game's pictures from code (the commands: kUsage).
#include "AppIcon.h"
#include "BackgroundArt.h"
#include "BottleArt.h"
#include "BottlePose.h"
#include "BottleShape.h"
#include "GoodsArt.h"
#include "Palette.h"
#include "Resample.h"
#include "Sdf.h"
#include "UiPreview.h"
#include "UiSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <string_view>

namespace {

using nlohmann::json;
using namespace art;

constexpr const char* kUsage =
    "usage: decant-art COMMAND ...\n"
    "  draw RESOURCES_DIR        writes every picture below RESOURCES_DIR/Textures\n"
    "  preview OUT.png           a sample shelf of every bottle look with water in it\n"
    "  templates ASSETS_DIR      writes the bottle, band and stream templates, the tilt\n"
    "                            clips and the pictures' pivot and nine-slice sidecars\n"
    "  geometry                  prints each bottle look's geometry as JSON\n"
    "  palette COUNT [#RRGGBB..] proposes a colour table that keeps the given colours\n"
    "  check-palette FILE        fails when two colours of FILE's \"colors\" look alike\n"
    "  goods ASSETS_DIR          writes the \"Goods\" atlas, the exchange's icons and the\n"
    "                            card pictures (the source of the card picture table)\n"
    "  preview-goods OUT.png     every goods picture at the size a 540 x 960 screen shows it\n"
    "  ui RESOURCES_DIR          writes the interface pictures and their settings below\n"
    "                            RESOURCES_DIR/Textures/UI\n"
    "  preview-ui OUT.png        mock screens of them at 1080 x 1920 (and OUT-540.png at\n"
    "                            540 x 960)\n"
    "  check-ui DIR              fails when a picture in DIR lacks settings, a frame does\n"
    "                            not stretch evenly or the set outgrows its budget\n"
    "  icon OUT_DIR              writes the program's icon as OUT_DIR/NxN/apps/decant.png\n"
    "                            in every size of a desktop's icon theme\n";

// The smallest CIEDE2000 distance any two water colours may have, for every vision.
constexpr float kMinSeparation = 10.f;

json Point(Vec p) { return json::array({p.x, p.y}); }

// Builds names such as "Bottle_Rot_L_2". The templates' clip lists, the clip files and the
// geometry dump all take their names from here, so they cannot drift apart.
std::string ClipName(bool left, int k) {
  std::string name = "Bottle_Rot_";
  name += left ? 'L' : 'R';
  name += '_';
  name += std::to_string(k);
  return name;
}

// The mask's convex pieces as arrays of points.
json MaskJson(const BottleShape& s) {
  json mask = json::array();
  for (const auto& piece : s.MaskPieces()) {
    json poly = json::array();
    for (const Vec& p : piece) poly.push_back(Point(p));
    mask.push_back(poly);
  }
  return mask;
}

json Geometry(const BottleShape& s) {
  // The frame carries both the look's bounds in units and its pixels per unit. Dividing the
  // picture's pixel size by the latter gives the "size" below in the same units as the mask and
  // the lips.
  PictureFrame f = FrameFor(s);
  json mask = MaskJson(s);
  json bottom = json::array();
  for (const Vec& p : s.BottomPoints()) bottom.push_back(Point(p));
  json clips = json::object();
  // Side 0 is the left one here and in Templates, and each side has four clips, numbered 0 to 3.
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 4; ++k) {
      json keys = json::array();
      for (const ClipKey& key : s.Clip(k, side == 0)) keys.push_back(json::array({key.time, key.angle}));
      clips[ClipName(side == 0, k)] = keys;
    }
  }
  return {{"name", s.name},
          {"pixelsPerUnit", f.pixelsPerUnit},
          {"size", json::array({f.Width() / f.pixelsPerUnit, f.Height() / f.pixelsPerUnit})},
          {"mask", mask},
          {"leftLip", Point(s.Lip(true))},
          {"rightLip", Point(s.Lip(false))},
          {"colorsBase", Point({0, s.BottomY()})},
          {"mostDownPoints", bottom},
          {"rotValues", s.RotValues()},
          {"clips", clips}};
}

int Draw(const std::filesystem::path& root) {
  std::filesystem::path dir = root / "Textures";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (const BottleShape& s : AllBottleShapes()) {
    PictureFrame f = FrameFor(s);
    // `ok &=` still evaluates its right side after a failure, so one file that cannot be written
    // does not keep the others from being drawn, and the exit code still reports it. The other
    // writing commands use the same pattern.
    ok &= DrawGlass(s, f).SavePng((dir / ("Bottle_" + s.name + ".png")).string());
    ok &= DrawShine(s, f).SavePng((dir / ("Bottle_" + s.name + "_Shine.png")).string());
  }
  ok &= DrawBand().SavePng((dir / "Band.png").string());
  for (const Background& bg : DrawBackgrounds()) {
    // The second argument switches dithering on, as Ui does for the pictures that ask for it, so
    // that the backdrops' gradients do not band.
    ok &= bg.picture.SavePng((dir / ("Bg_" + bg.name + ".png")).string(), true);
  }
  return ok ? 0 : 1;
}

// Every bottle look over a background, holding a few bands clipped to its inside, upright and
// tilted, to judge the pictures together.
int Preview(const std::string& out) {
  std::vector<Background> bgs = DrawBackgrounds();
  const std::vector<Rgba> water = {Hex(0xE8384F), Hex(0x3A7BF2), Hex(0xF5C542)};
  Canvas board(1120, 640);
  // At least two backgrounds are needed. The second one covers the board from column 720, and the
  // negative row skips the top 300 rows of both.
  board.Blit(bgs[0].picture, 0, -300);
  board.Blit(bgs[1].picture, 720, -300);
  int slot = 0;
  for (const BottleShape& s : AllBottleShapes()) {
    for (float tilt : {0.f, -40.f}) {
      const PosedBottle posed = PoseBottle(s, 100, tilt, water);
      // Subtracting half the width centres each picture on its slot, so upright and tilted bottles
      // of different widths stay evenly spaced. Slot centres are 185 apart from 100, which puts
      // the sixth at 1025 on a board 1120 wide.
      board.Blit(posed.picture, 100 + slot * 185 - posed.picture.Width() / 2, 80);
      ++slot;
    }
  }
  return board.SavePng(out) ? 0 : 1;
}

// Travel and tilt speeds of every bottle look: a pour takes 1 / 1.4 s each way and as long to tilt.
constexpr float kBottleSpeed = 1.4f;

json Node(const std::string& name, Vec position, json components = json::array(), json children = json::array()) {
  json node = {{"name", name}, {"position", Point(position)}};
  // Empty lists are left out of the node altogether, so a plain marker such as a lip holds just a
  // name and a position.
  if (!components.empty()) node["components"] = std::move(components);
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

json BottleTemplate(const BottleShape& s) {
  PictureFrame f = FrameFor(s);
  json mask = MaskJson(s);
  json points = json::array();
  int i = 0;
  for (const Vec& p : s.BottomPoints()) {
    // The points are named P0, P1 and so on in the order BottomPoints gives them.
    std::string name = std::to_string(i++);
    name.insert(name.begin(), 'P');
    points.push_back(Node(name, p));
  }
  std::string picture = "Bottle_" + s.name;
  // The picture's node holds everything that has to turn with the glass: the mask, both lips, the
  // lowest points and the shine. The shine sorts at 12, above the glass at 11.
  json image = Node("BottleImg", {0, 0},
                    json::array({{{"type", "SpriteRenderer"}, {"sprite", picture}, {"sortingOrder", 11}}}),
                    json::array({
                        Node("Mask", {0, 0}, json::array({{{"type", "SpriteMask"}, {"pieces", mask}, {"frontSortingOrder", 11}, {"backSortingOrder", 10}}})),
                        Node("LeftLip", s.Lip(true)),
                        Node("RightLip", s.Lip(false)),
                        Node("MostDownPos", {0, 0}, json::array(), points),
                        Node("Shine", {0, 0}, json::array({{{"type", "SpriteRenderer"}, {"sprite", picture + "_Shine"}, {"sortingOrder", 12}}})),
                    }));
  // Each look lists the same eight clips, left ones first, because TiltClip makes one shared set.
  json clips = json::array();
  for (bool left : {true, false})
    for (int k = 0; k < 4; ++k) clips.push_back(ClipName(left, k));
  // The collider takes the frame's bounds: a frame from -1 to 3 in height gives a size of 4 and an
  // offset of 1, the middle of the two.
  float height = f.maxY - f.minY;
  // The slash-separated strings are paths to nodes built in this function, so renaming a node
  // means changing its path as well. "Colors" sits beside "BottleImg" and not under it, so the
  // tilt clips, whose only track names "BottleImg", do not turn it.
  json root = Node(picture, {0, 0},
                   json::array({
                       {{"type", "BottleItem"}, {"speed", kBottleSpeed}, {"rotSpeed", kBottleSpeed}, {"spriteMask", "BottleImg/Mask"},
                        {"leftTr", "BottleImg/LeftLip"}, {"rightTr", "BottleImg/RightLip"}, {"bottleImgTr", "BottleImg"},
                        {"bottleColorTemplate", "BottleColor"}, {"rotValues", s.RotValues()}},
                       {{"type", "BoxCollider2D"}, {"size", json::array({f.maxX - f.minX, height})},
                        {"offset", json::array({0, (f.maxY + f.minY) * 0.5f})}},
                       {{"type", "AnimationPlayer"}, {"clips", clips}},
                   }),
                   json::array({image, Node("Colors", {0, s.BottomY()})}));
  return root;
}

// One set of tilt clips serves every look: each clip turns as far as the look that needs most.
json TiltClip(int k, bool left) {
  std::vector<ClipKey> keys;
  for (const BottleShape& s : AllBottleShapes()) {
    std::vector<ClipKey> mine = s.Clip(k, left);
    // Looks are compared by their second key's angle, by size without sign, so clips need at least
    // two keys. The winner's keys are taken whole, never mixed with another look's, and on a tie
    // the earlier look stays.
    if (keys.empty() || std::fabs(mine[1].angle) > std::fabs(keys[1].angle)) keys = mine;
  }
  json track = json::array();
  for (const ClipKey& key : keys) track.push_back({{"time", key.time}, {"value", key.angle}});
  return {{"name", ClipName(left, k)}, {"tracks", json::array({{{"path", "BottleImg"}, {"keys", track}}})}};
}

bool WriteJson(const std::filesystem::path& path, const json& doc) {
  // The folder has to exist before the stream opens, since opening a file does not create its
  // parents.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  out << doc.dump(1) << "\n";
  // A stream that failed to open ignores the writes and stays failed, so this one test covers
  // opening as well as writing.
  if (!out) std::fprintf(stderr, "decant-art: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

int Templates(const std::filesystem::path& assets) {
  bool ok = true;
  for (const BottleShape& s : AllBottleShapes())
    ok &= WriteJson(assets / "templates" / ("Bottle_" + s.name + ".json"), BottleTemplate(s));
  ok &= WriteJson(assets / "resources" / "Textures" / "Band.json",
                  {{"pivot", json::array({0.5, 0})}, {"pixelsPerUnit", kBandPixelsPerUnit}});
  // This is the template that the bottles name as "bottleColorTemplate". Its sprite is the band
  // whose settings were written just above, and its mask interaction goes with the SpriteMask in
  // each bottle.
  ok &= WriteJson(assets / "templates" / "BottleColor.json",
                  Node("BottleColor", {0, 0},
                       json::array({{{"type", "SpriteRenderer"}, {"sprite", "Band"}, {"maskInteraction", "VisibleInsideMask"},
                                     {"material", "Fill"}},
                                    {{"type", "BottleColorItem"}, {"colorSpr", ""}}})));
  ok &= WriteJson(assets / "templates" / "StreamLine.json",
                  Node("StreamLine", {0, 0}, json::array({{{"type", "LineRenderer"}, {"width", 0.16}, {"sortingOrder", 5000}}})));
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 4; ++k) {
      json clip = TiltClip(k, side == 0);
      // The file is named after the clip's own "name", which is also the name the bottle templates
      // list.
      ok &= WriteJson(assets / "clips" / (clip["name"].get<std::string>() + ".json"), clip);
    }
  return ok ? 0 : 1;
}

bool ParseHex(const std::string& text, Rgba& out) {
  // Reading the first character of an empty string is allowed and gives a null character, so empty
  // text goes on to fail the length test.
  std::string digits = text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 && digits.size() != 8) return false;
  // The digits are checked before the conversion because std::stoul would accept more than digits:
  // "0x1234" has six characters and would pass as a number.
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); })) return false;
  unsigned long v = std::stoul(digits, nullptr, 16);
  // Eight digits carry alpha in the last two: FF000080 becomes the colour FF0000 with alpha 128 /
  // 255, about 0.5.
  out = digits.size() == 8 ? Hex(static_cast<unsigned>(v >> 8), (v & 0xff) / 255.f) : Hex(static_cast<unsigned>(v));
  return true;
}

// Finds the first "colors" array in a JSON document, whatever node holds it.
const json* FindColors(const json& doc) {
  // An object's own "colors" wins over those deeper in it. One that is not an array is passed over
  // and the search goes on, depth first. The returned pointer points into `doc`, so the document
  // must outlive it.
  if (doc.is_object()) {
    auto it = doc.find("colors");
    if (it != doc.end() && it->is_array()) return &*it;
  }
  if (doc.is_structured()) {
    for (const json& child : doc) {
      if (const json* found = FindColors(child)) return found;
    }
  }
  return nullptr;
}

std::string ToHex(Rgba c) {
  // Eight characters hold the '#', six digits and the terminator, which requires channels between
  // 0 and 1. Adding 0.5 rounds to the nearest level, so 0.5 becomes 128, written 80. Alpha is
  // dropped.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f));
  return buf;
}

int Report(const std::vector<Rgba>& colours) {
  bool ok = true;
  for (const Separation& s : Separations(colours)) {
    std::printf("%-13s closest pair %2d/%2d (%s, %s): dE2000 %.1f\n", VisionName(s.vision), s.a, s.b,
                ToHex(colours[s.a]).c_str(), ToHex(colours[s.b]).c_str(), s.minDelta);
    // A distance of exactly 10 passes. The loop goes on after a failure so that the closest pair
    // is printed for every vision.
    ok &= s.minDelta >= kMinSeparation;
  }
  if (!ok) std::printf("colours closer than dE2000 %.0f\n", kMinSeparation);
  return ok ? 0 : 1;
}

int CheckPalette(const std::string& path) {
  std::ifstream in(path);
  json doc = json::parse(in, nullptr, false);
  // An unreadable file, broken JSON and a document without the array all end in the message below.
  // Exit code 2 means unusable input, while 1 is kept for colours that are too close.
  const json* list = doc.is_discarded() ? nullptr : FindColors(doc);
  if (!list) {
    std::fprintf(stderr, "decant-art: %s has no \"colors\" array\n", path.c_str());
    return 2;
  }
  std::vector<Rgba> colours;
  for (const json& entry : *list) {
    // A string must parse as hex. An array needs three leading numbers, which are taken as they
    // stand, without scaling from 255, and anything after the third is ignored.
    Rgba c;
    if (entry.is_string() && ParseHex(entry.get<std::string>(), c)) {
      colours.push_back(c);
    } else if (entry.is_array() && entry.size() >= 3 && entry[0].is_number() && entry[1].is_number() &&
               entry[2].is_number()) {
      colours.push_back({entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(), 1});
    } else {
      std::fprintf(stderr, "decant-art: %s: a colour is neither \"#RRGGBB\" nor [r, g, b]\n", path.c_str());
      return 2;
    }
  }
  std::printf("%zu colours in %s\n", colours.size(), path.c_str());
  return Report(colours);
}

}  // namespace

int Goods(const std::filesystem::path& assets) {
  const std::filesystem::path resources = assets / "resources", cards = assets / "tables" / "TBL_CardRes";
  for (const auto& dir : {resources / "Atlas", resources / "ExchangeImg", cards}) std::filesystem::create_directories(dir);
  Atlas atlas = DrawGoodsAtlas();
  bool ok = atlas.picture.SavePng((resources / "Atlas" / "Goods.png").string());
  ok &= WriteJson(resources / "Atlas" / "Goods.atlas.json", atlas.frames);
  for (const NamedPicture& icon : DrawExchangeIcons())
    ok &= icon.picture.SavePng((resources / "ExchangeImg" / (icon.name + ".png")).string());
  int number = 0;
  // Cards are numbered from 1 in the order DrawCards returns them, so changing that order changes
  // which file holds which card.
  for (const Canvas& card : DrawCards()) ok &= card.SavePng((cards / (std::to_string(++number) + ".png")).string());
  return ok ? 0 : 1;
}

// The goods pictures over a light and a dark panel, scaled to the half size at which a 540 x 960
// screen shows the 1080 x 1920 layout.
int PreviewGoods(const std::string& out) {
  std::vector<Canvas> pictures;
  Atlas atlas = DrawGoodsAtlas();
  for (const NamedPicture& icon : DrawExchangeIcons()) pictures.push_back(icon.picture);
  for (const Canvas& card : DrawCards()) pictures.push_back(card);
  pictures.push_back(atlas.picture);
  Canvas board(540, 560);
  // Full coverage everywhere paints the whole board, split into a light and a dark half at column
  // 270.
  board.Fill([](Vec) { return 1.f; }, [](Vec p) { return p.x < 270 ? Hex(0xF4F1FA) : Hex(0x1E2346); });
  int x = 10, y = 10, row = 0;
  for (const Canvas& full : pictures) {
    const Canvas half = Scaled(full, full.Width() / 2, full.Height() / 2);
    // Pictures fill rows from left to right with gaps of 10. One that would pass column 530 starts
    // a new row, placed below the tallest picture of the last: at x = 400 a width of 130 still
    // fits and 131 wraps.
    if (x + half.Width() > 530) {
      x = 10;
      y += row + 10;
      row = 0;
    }
    board.Blit(half, x, y);
    x += half.Width() + 10;
    row = std::max(row, half.Height());
  }
  return board.SavePng(out) ? 0 : 1;
}

namespace {

int Ui(const std::filesystem::path& resources) {
  const std::filesystem::path dir = resources / "Textures" / "UI";
  std::filesystem::create_directories(dir);
  engine::text::TextSystem text;
  bool ok = true;
  for (const ui::UiPicture& p : ui::DrawUiPictures(text)) {
    ok &= p.picture.SavePng((dir / (p.name + ".png")).string(), p.dither, true);
    // The settings share the picture's name apart from the extension, which is how CheckUiFolder
    // pairs them.
    ok &= WriteJson(dir / (p.name + ".json"), ui::SettingsOf(p));
  }
  return ok ? 0 : 1;
}

// The mock screens side by side, five to a row: at full size in OUT and at half size beside it.
int PreviewUi(const std::filesystem::path& out) {
  engine::text::TextSystem text;
  const std::vector<ui::UiPicture> set = ui::DrawUiPictures(text);
  const std::vector<Canvas> screens = ui::MockScreens(set, text);
  // The first screen sets the cell size for the whole sheet, so there must be at least one screen
  // and all of them must have its size.
  const int w = screens[0].Width(), h = screens[0].Height(), across = 5;
  // Rounds up, so a partly filled row still gets its space: 7 screens give (7 + 4) / 5 = 2 rows.
  const int rows = (static_cast<int>(screens.size()) + across - 1) / across;
  Canvas sheet(w * across, h * rows), half(w / 2 * across, h / 2 * rows);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const int col = static_cast<int>(i) % across, row = static_cast<int>(i) / across;
    sheet.Blit(screens[i], col * w, row * h);
    half.Blit(Scaled(screens[i], w / 2, h / 2), col * w / 2, row * h / 2);
  }
  std::filesystem::path small = out;
  // Only the file name changes, so "shots/ui.png" gets "shots/ui-540.png" beside it.
  small.replace_filename(out.stem().string() + "-540" + out.extension().string());
  // The half-size sheet is written only if the full one was saved.
  return sheet.SavePng(out.string()) && half.SavePng(small.string()) ? 0 : 1;
}

int Icon(const std::filesystem::path& out) {
  bool ok = true;
  for (int size : AppIconSizes()) {
    // A size of 48 goes to 48x48/apps below the output folder. Each size is drawn for itself, not
    // scaled from a larger one.
    const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    ok &= DrawAppIcon(size).SavePng((dir / "decant.png").string());
  }
  return ok ? 0 : 1;
}

// The committed set stays within a few megabytes.
constexpr std::uintmax_t kUiBudgetBytes = 3u << 20;

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  // Each command is matched together with its argument count, so a known command with the wrong
  // number of arguments falls through to the usage text at the end.
  if (command == "draw" && argc == 3) return Draw(argv[2]);
  if (command == "templates" && argc == 3) return Templates(argv[2]);
  if (command == "preview" && argc == 3) return Preview(argv[2]);
  if (command == "geometry") {
    json all = json::array();
    for (const BottleShape& s : AllBottleShapes()) all.push_back(Geometry(s));
    std::cout << all.dump(1) << "\n";
    return 0;
  }
  if (command == "palette" && argc >= 3) {
    std::vector<Rgba> seed;
    for (int i = 3; i < argc; ++i) {
      Rgba c;
      if (ParseHex(argv[i], c)) seed.push_back(c);
    }
    int count = 0;
    const std::string_view text = argv[2];
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), count);
    // std::from_chars stops at the first character that does not belong to the number, so "12x"
    // converts without an error and only the end test rejects it. A number too large for an int is
    // caught by the error code.
    if (fault != std::errc{} || end != text.data() + text.size()) {
      std::fprintf(stderr, "decant-art: palette COUNT must be a whole number, not \"%s\"\n", argv[2]);
      return 2;
    }
    std::vector<Rgba> chosen = ChoosePalette(count, seed);
    for (const Rgba& c : chosen) std::printf("%s\n", ToHex(c).c_str());
    // The proposed table is held to the same limit as a checked one, so the command prints the
    // colours and still returns 1 if two of them are too close.
    return Report(chosen);
  }
  if (command == "check-palette" && argc == 3) return CheckPalette(argv[2]);
  if (command == "goods" && argc == 3) return Goods(argv[2]);
  if (command == "preview-goods" && argc == 3) return PreviewGoods(argv[2]);
  if (command == "ui" && argc == 3) return Ui(argv[2]);
  if (command == "preview-ui" && argc == 3) return PreviewUi(argv[2]);
  // The budget is 3 x 1,048,576 = 3,145,728 bytes for the whole folder.
  if (command == "check-ui" && argc == 3) return ui::CheckUiFolder(argv[2], kUiBudgetBytes);
  if (command == "icon" && argc == 3) return Icon(argv[2]);
  const bool help = command == "--help" || command == "-h";
  // Help that was asked for goes to standard output with exit code 0. Anything else that gets this
  // far is a usage error, sent to standard error with code 2.
  std::fputs(kUsage, help ? stdout : stderr);
  return help ? 0 : 2;
}
