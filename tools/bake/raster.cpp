/*
 * Wraps pieces of SVG in a document of their own and has librsvg measure or draw them. Both ways
 * go through Viewport, which maps an area to a size in pixels, and Load, which parses the result.
 * Errors from the library become exceptions in FailWith.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <bit>

#include "engine/base/error.h"
#include "engine/content/image.h"

namespace kk::bake {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Handle = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void FailWith(GError* error) {
  // Frees the error as the exception leaves, after the message has been made from it.
  const Owned<GError, g_error_free> owned(error);
  Fail("{}", error ? error->message : "it cannot be drawn");
}

std::string Viewport(const Rect& area, Vec2 size) {
  // Without "none" the area would keep its proportions and leave margins instead of being
  // stretched.
  return fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                     size.x, size.y, area.x, area.y, area.width, area.height);
}

Handle Load(const std::string& viewport, const std::string& content) {
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{}</svg>)",
      viewport, content);
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) FailWith(error);
  return handle;
}

}  // namespace

Rect Picture::InkBounds() const {
  // The body gets a group with an id because the library measures a layer by its id. One unit is
  // one pixel here, so the result needs no scaling.
  const Handle handle = Load(Viewport(viewBox, viewBox.Size()),
                             fmt::format(R"({}<g id="measured.body">{}</g>)", definitions, body));
  const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), "#measured.body", &viewport, &ink, nullptr,
                                          &error)) {
    FailWith(error);
  }
  // The library measures from the corner of the viewport. With a view box at (100, 50), ink at
  // (10, 5) lies at (110, 55).
  const Vec2 corner = viewBox.Min() + Vec2(ink.x, ink.y);
  return Rect::FromCorners(corner, corner + Vec2(ink.width, ink.height));
}

Bitmap Picture::Draw(const Rect& area, int width, int height) const {
  CheckTextureSize(width, height);
  // The library cuts opacity and filters off at the outer viewport, so that must be the area. The
  // inner one keeps the meaning of percentages.
  const Handle handle =
      Load(Viewport(area, Vec2(width, height)),
           fmt::format(R"({}<svg x="{}" y="{}" {} overflow="visible">{}</svg>)", definitions,
                       viewBox.x, viewBox.y, Viewport(viewBox, viewBox.Size()), body));

  Bitmap bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
  // Cairo draws straight into the bitmap's memory, which must therefore stay where it is until the
  // surface is done.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, 4 * width));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) FailWith(error);
  // Drawing may still be pending until this call, so it comes before the pixels are touched.
  cairo_surface_flush(surface.get());

  static_assert(std::endian::native == std::endian::little, "Cairo's bytes are taken to be BGRA");
  // Swaps blue and red to get RGBA. The colours stay multiplied by alpha, as Cairo stores them.
  for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4) {
    std::swap(pixel[0], pixel[2]);
  }
  return bitmap;
}

}  // namespace kk::bake
