// Floor textures in the real plan window: "部屋属性変更" chooses the texture in the texture browser over
// the data folder's texture folders, and the room is drawn with it. The canvas's picture is
// pictures/plan_window_floor_texture.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs_support.h"
#include "editor/selection/selection.h"
#include "elements/placed_parts/forms/texture_select_form.h"
#include "elements/rooms/forms/room_attr_form.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_window_work.h"
#include "forms_fixture.h"
#include "model/element_builders.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "platform/text_codec.h"
#include "started_editor.h"
#include "support/picture_check.h"

namespace {

namespace fs = std::filesystem;
using shell_forms_test::StartedEditor;

// Follows a floor texture from a file on disk to the pixels of the plan. The test writes the
// settings and one tile, starts the editor with the engine scripts listed here, builds a room
// directly in the model, and then picks the tile through the room dialog and the browser opened
// from it. The room's record, the plan's texture entry and the painted canvas are checked in turn.
// Both dialogs are modal, so the code that answers them has to be queued before the menu item is
// triggered.
std::vector<fs::path> EngineWithRoomTypes() {
    const fs::path sql = fs::path(KEST_SOURCE_DIR) / "data" / "engine";
    return {sql / "00_schema.sql", sql / "10_rooms.sql", sql / "20_fittings.sql"};
}

// Opaque, with red 30, green 160 and blue 60. Pixels are compared for exact equality, which works
// because the tile is one flat colour and BMP keeps it without loss.
constexpr QRgb kTextureGreen = 0xFF1EA03C;

TEST(PlanWindowTextures, AFloorTextureChosenInTheBrowserIsDrawnOnThePlan) {
    shell_forms_test::App();
    StartedEditor w(EngineWithRoomTypes());
    testing_support::WriteFile(w.dir / "heimen.ini", "[Program]\r\nDATA=data\r\nTEXT=text\r\n");
    // The folder name is Japanese, so this file is converted to CP932; the settings above are
    // plain ASCII and need no conversion.
    testing_support::WriteFile(w.dir / "data" / "Heimen.ini",
                               platform::ToCp932("[TextureFolder]\r\nFolder1=床\r\n"));
    fs::create_directories(w.dir / "text" / "床" / "和室");
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(kTextureGreen);
    ASSERT_TRUE(
        green.save(QString::fromStdString((w.dir / "text" / "床" / "和室" / "green.bmp").string()), "BMP"));
    ASSERT_TRUE(w.Start());
    // Puts the third floor on show, to match the LayerRoom3 that the room is added to.
    w.zumen().KaisuBtn[2]->click();
    model::Plan& plan = w.run.plan;
    editor::Editor& e = *w.run.editor;

    const platform::Result<std::vector<rooms::RoomListItem>> list = rooms::FillRoomList(w.run.engine, "");
    ASSERT_TRUE(list && !list.value().empty());
    const auto room = model_testing::AddElement(plan, model::LayerRoom3, model::KindRoom,
                                                {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}});
    // The index ties the element to its record and must be set before the record is looked up
    // through it on the next line.
    plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
    model::RoomRecord& record = plan.records.RoomRecords[plan.elements.At(room).KindIndex];
    record.Name = list.value().front().name;
    record.HeyaID = list.value().front().id;
    record.Style = 2;  // "カラー"
    // White and without a texture at first, so the green counted at the end can come only from the
    // choice made in the dialogs.
    record.Color = 0xFFFFFF;
    record.YukaMap = model::kNoYukaMap;
    rooms::RoomWorkOf(w.run.plugins)->services.UpdateRoomInfo(room);
    e.view.UndoPoint();
    w.zumen().Button("kSelect")->trigger();
    // The pixel count and the picture below depend on the zoom, so the view is fitted first.
    w.zumen().Button("kDispFit")->trigger();

    editor::SetSelect(e, room, editor::HandleMarks::None);
    QTest::mousePress(w.zumen().mainCanvas, Qt::RightButton, {}, w.zumen().mainCanvas->rect().center());
    QMenu* popup = w.zumen().Menus().Menu("mnuPopupEdit");
    ASSERT_NE(popup, nullptr);
    // Closed again because an open popup would take the input; the menu item is triggered directly
    // further down.
    popup->close();
    bool browsed = false;
    // Runs once the room dialog's own event loop is going. The inner timer is set before the
    // texture button is clicked, because that click does not return until the browser has closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<rooms::RoomAttrForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<fixtures::TextureSelectForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(browser);
            QTreeWidgetItem* folder = browser->Tree()->topLevelItem(0)->child(0);
            ASSERT_EQ(folder->text(0), "和室");
            browser->Tree()->setCurrentItem(folder->child(0));
            browser->OkButton()->click();
            browsed = true;
        });
        dialog->findChild<QPushButton*>("cmdTexture_0")->click();
        dialog->findChild<QPushButton*>("Command3")->click();
    });
    w.zumen().MenuItem("mnuRoomAttrChange")->trigger();
    // An ASSERT inside a lambda leaves only that lambda, so this flag shows that the browser steps
    // ran to their end.
    ASSERT_TRUE(browsed);
    ASSERT_NE(record.YukaMap, model::kNoYukaMap);
    // YukaMap is an index into the texture entries, and the file name is kept relative to the
    // texture folder, with backslashes.
    EXPECT_EQ(plan.textures.TextureEntries[static_cast<size_t>(record.YukaMap)].FileName,
              "床\\和室\\green.bmp");
    QCoreApplication::processEvents();
    const QImage canvas = w.Canvas();
    int greenPixels = 0;
    // Each match adds one. The alpha bits are set before comparing, so 0x001EA03C counts the same
    // as 0xFF1EA03C.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            greenPixels += (canvas.pixel(x, y) | 0xFF000000) == kTextureGreen;
    // One 16 by 16 tile at its own size covers 256 pixels, so a single tile would not pass.
    EXPECT_GT(greenPixels, 1000) << "the room is tiled with the texture";
    EXPECT_TRUE(testing_support::MatchesPicture(canvas, "shell/forms/pictures/plan_window_floor_texture.png",
                                                {16, 8}));
    EXPECT_TRUE(w.prompt.shown.empty());
}

}  // namespace
