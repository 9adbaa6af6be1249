#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace kk {

// Puts its active children in rows of equal cells, from the top left. Each row is centred, and so
// is the whole block, on its object's rectangle.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  // The cells of each row; the last number holds for the rows after it. With none there is one row.
  std::vector<int> columns;
  int minRows = 0;  // Room is kept for this many, so that a grid that is not full starts as high.

  void Arrange() override;
};

}  // namespace kk
