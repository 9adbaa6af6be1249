#include "engine/gpu/texture_cache.h"

#include <gtest/gtest.h>

namespace kk::gpu {
namespace {

TEST(SkippedMipmapsTest, LeavesOutWhatANarrowerPictureNeverPicks) {
  struct Case {
    int pictureWidth, width, height, coarsest, skipped;
  };
  const Case cases[] = {
      {1080, 1024, 1024, 3, 0},  // the art's own screen
      {768, 1024, 1024, 3, 0},   // not yet half as wide
      {541, 1024, 1024, 3, 0},  {540, 1024, 1024, 3, 1}, {480, 1024, 1024, 3, 1},
      {270, 1024, 1024, 3, 2},  {100, 1024, 1024, 3, 3},  // no further than its coarsest mipmap
      {540, 1024, 1024, 0, 0},                            // one without mipmaps keeps its pixels
      {100, 1024, 1024, 1, 1},  {540, 64, 64, 3, 1},      // small ones keep theirs
      {540, 63, 1024, 3, 0},    {540, 1024, 63, 3, 0},   {0, 1024, 1024, 3, 0},  // no picture yet
  };
  for (const auto& [pictureWidth, width, height, coarsest, skipped] : cases) {
    EXPECT_EQ(SkippedMipmaps(1080, pictureWidth, width, height, coarsest), skipped)
        << pictureWidth << " wide, " << width << "x" << height << " down to " << coarsest;
  }
}

}  // namespace
}  // namespace kk::gpu
