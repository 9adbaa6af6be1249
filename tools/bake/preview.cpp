/*
 * Renders a drawing as one picture, or its icons side by side on a clear sheet, each centred in a
 * square cell.
 */
#include "bake/preview.h"

#include "bake/cutout.h"
#include "bake/pixels.h"

namespace kk::bake {

Bitmap Preview(const Drawing& drawing, int width) {
  const Rect& view = drawing.whole.viewBox;
  return drawing.whole.Draw(view, width, RoundToInt(width * view.height / view.width));
}

Bitmap PreviewIcons(const Drawing& drawing) {
  constexpr int kCell = 272, kColumns = 4;
  const int count = static_cast<int>(drawing.icons.size());
  if (count == 0) Fail("the drawing has no data-icon");
  // Five icons take four columns and two rows, so 1088 by 544 pixels.
  Bitmap sheet = ClearBitmap(Texel(std::min(count, kColumns), (count - 1) / kColumns + 1) * kCell);
  for (int i = 0; i < count; ++i) {
    const Bitmap icon = CutOut(drawing.icons[i]).bitmap;
    Paste(icon, sheet, Texel(i % kColumns, i / kColumns) * kCell + (kCell - SizeOf(icon)) / 2);
  }
  return sheet;
}

}  // namespace kk::bake
