/*
 * Paints the current World off screen, skips the work when the draw list has not changed, and
 * writes pictures as PNG.
 */
#include "playtest/display.h"

#include <filesystem>

#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/render/frame.h"

namespace kk::playtest {

Display::Display(Vec2 size)
    : width_(RoundToInt(size.x)), height_(RoundToInt(size.y)), context_(width_, height_) {}

void Display::Draw() {
  DrawList list = BuildFrame(width_, height_);
  if (list == shown_) return;
  painter_.Paint(list);
  context_.Finish();
  shown_ = std::move(list);
}

void Display::Save(const std::string& path) {
  Draw();
  // A bare file name has no parent path until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  WriteFile(path, EncodePng(context_.ReadPixels()));
}

}  // namespace kk::playtest
