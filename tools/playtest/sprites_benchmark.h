#pragma once

namespace kk::playtest {

// The medians of the frames' times.
struct SpritesFigures {
  double msPerFrame = 0;        // the World's step, gathering, comparing and drawing
  double bareGlMsPerFrame = 0;  // moving the discs in an array, and drawing
  bool inWindow = false;
};

// Draws `count` moving translucent discs, `pixels` wide, over an opaque backdrop, in a 540x960
// window, or offscreen when there is no display.
// The engine and bare GL take turns, so that both meet the same load on the machine.
// It makes a World of its own, and throws when the two do not draw the same picture.
SpritesFigures RunSpritesBenchmark(int count, int pixels);

}  // namespace kk::playtest
