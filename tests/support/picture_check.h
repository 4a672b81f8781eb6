#pragma once
// A drawn picture against its checked-in reference under tests/<folder>/pictures/. On a mismatch the
// picture (<name>.out.png) and a map of the differing pixels (<name>.diff.png) go to the same place
// under the build tree's picture-mismatches/ folder, never into the checkout; scripts/regen-fixtures.sh
// takes the pictures over when the change is meant.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace testing_support {

// How far a picture may stray from its reference: a pixel differs when one of its channels is more
// than `channel` away, and at most `pixels` pixels may differ.
struct PictureTolerance {
    int pixels = 0;
    int channel = 0;
};

// `reference` is the reference's path under tests/, e.g. "planview/pictures/rooms.png".
::testing::AssertionResult MatchesPicture(const QImage& image, const std::string& reference,
                                          PictureTolerance tolerance = {});

}  // namespace testing_support
