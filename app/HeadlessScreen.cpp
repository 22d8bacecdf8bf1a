/*
 * The size of idle_ is read from raster_, so raster_ must be initialised first; Resize changes
 * raster_ first.
 */
#include "HeadlessScreen.h"

HeadlessScreen::HeadlessScreen(std::unique_ptr<engine::render::RenderBackend> raster)
    : raster_(std::move(raster)), idle_(raster_->Width(), raster_->Height()) {}

bool HeadlessScreen::Resize(int width, int height, std::string& error) {
  return raster_->Resize(width, height, error) && idle_.Resize(width, height, error);
}
