#pragma once
// The whole set of interface pictures, and the check that the committed set still slices: every
// picture has its settings, every border leaves a middle, and what a border lets stretch is even
// (the same colour along the stretch), so that frames of any size show no smear.
#include "UiPicture.h"

#include "engine/text/TextSystem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art::ui {

std::vector<UiPicture> DrawUiPictures(engine::text::TextSystem& text);

// The settings the engine reads beside a picture: pivot, pixels per unit and, sliced, the border.
nlohmann::json SettingsOf(const UiPicture& picture);

// 0 when every picture in `dir` is sound and the set fits `maxBytes`; prints each fault.
int CheckUiFolder(const std::filesystem::path& dir, std::uintmax_t maxBytes);

}  // namespace art::ui
