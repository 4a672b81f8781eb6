/*
 * Sets a canvas font and checks the device font made from it, for a face name with a leading @ and
 * for the plain one. Only the @ face is turned, by -900 tenths of a degree, while height and style
 * must agree for both.
 */
#include "platform/object_font.h"

#include <gtest/gtest.h>

#include "platform/canvas_painter.h"
#include "support/gui_app.h"

namespace {

TEST(CreateFontFromObject, VerticalFacesRunDownThePage) {
    testing_support::GuiApp app;
    platform::ImageCanvas canvas(QSize(100, 100));
    for (const char* face : {"@ＭＳ ゴシック", "ＭＳ ゴシック"}) {
        canvas.SetFont({.name = face, .size = 12.0f, .bold = true, .underline = true});
        const platform::DeviceFont font = platform::CreateFontFromObject(canvas);
        EXPECT_EQ(font.face, face);
        EXPECT_EQ(font.escapement, face[0] == '@' ? -900 : 0) << face;
        EXPECT_EQ(font.height, canvas.GetTextMetrics().height) << face;
        EXPECT_GT(font.height, 0);
        EXPECT_EQ(font.weight, 700);
        EXPECT_TRUE(font.underline);
        EXPECT_FALSE(font.italic || font.strikeOut);
    }
}

}  // namespace
