// The layer information window over a small sheet table; the sheet window of "表示" is a recording hook.
#include "sheet/documents/forms/cad_info_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "support/widget_app.h"

namespace cad_info_form_test {

// A small sheet with the kinds of slot the window must tell apart: a layer with two lines, the
// layer behind a print form page, and a released one.
struct Tables {
    Tables() {
        a = model::NewSheetLayer(store, "図面A");
        model::SetCurSheetLayer(store, a);
        sheet::AddSheetLine(store, {0, 0}, {100, 100}, 0, 0, 0);
        sheet::AddSheetLine(store, {0, 100}, {100, 0}, 0, 0, 0);
        // The user's print forms: one page.
        forms = sheet::GetSheetBook(store, "印刷フォーム");
        // The page's layer name is kept so that a later test can tell whether the user's book
        // still points to the same layer.
        formPage = store.BookTable.At(forms).PageAt(model::SheetPageIndex{0}).LayerName;
        const model::SheetLayerIndex gone = model::NewSheetLayer(store, "消えた");
        // Releasing a layer leaves its slot in the table, which is why the window still has a row
        // for it.
        model::ReleaseSheetLayer(store, gone);
    }
    model::SheetStore store;
    model::SheetLayerIndex a;
    model::SheetBookIndex forms;
    std::string formPage;
};

TEST(CADInfoForm, ListsEverySlotWithItsCountOr削除) {
    testing_support::WidgetApp app;
    Tables t;
    // The hook may be empty here because this test never presses the show button.
    sheet::CADInfoForm f(t.store, {});
    EXPECT_EQ(f.windowTitle(), "ＣＡＤデバッグ情報");
    QTableWidget* grid = f.Grid();
    ASSERT_EQ(grid->rowCount(), t.store.LayerTable.Count);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "レイヤ名");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "データ数");
    std::vector<std::string> rows;
    for (int i = 0; i < grid->rowCount(); ++i)
        rows.push_back(grid->item(i, 0)->text().toStdString() + "=" + grid->item(i, 1)->text().toStdString());
    // The rows are searched by content, since the print form's page takes a slot of its own and
    // the position of a row is not the point.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "図面A=2"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "消えた=削除"), rows.end());
    f.CheckButton()->click();
    // The check gives one result per row, the released slot included, and -1 means that no entry
    // failed.
    ASSERT_EQ(f.LastCheck().size(), static_cast<size_t>(grid->rowCount()));
    for (const sheet::SheetLayerCheck& c : f.LastCheck()) EXPECT_EQ(c.failedEntry, -1);
}

TEST(CADInfoForm, ShowPutsTheLayerOnAPrivatePrintFormBookAndLeavesTheUsersBook) {
    testing_support::WidgetApp app;
    Tables t;
    // Showing puts the layer on another page for a while, so the count is noted here and must be
    // the same afterwards.
    const int16_t uses = t.store.LayerTable.At(t.a).UseCount;
    std::vector<std::string> shown;
    // The private book exists only while this hook runs, so its mode, page count and layer can be
    // checked nowhere else. An ASSERT in here leaves the lambda, not the test.
    sheet::CADInfoForm f(t.store, [&](const std::string& book, model::SheetLayerIndex layer, QWidget* owner) {
        shown.push_back(book);
        EXPECT_EQ(layer, t.a);
        EXPECT_EQ(owner, &f);
        const model::SheetBookIndex b = sheet::FindSheetBook(t.store, book);
        ASSERT_NE(b, model::kNoSheetBook);
        EXPECT_EQ(t.store.BookTable.At(b).Mode, 9);
        ASSERT_EQ(t.store.BookTable.At(b).PageCount, 1);
        EXPECT_EQ(t.store.BookTable.At(b).PageAt(model::SheetPageIndex{0}).LayerName, "図面A");
    });
    f.show();
    f.ShowButton()->click();  // no current row: nothing
    EXPECT_TRUE(shown.empty());
    for (int i = 0; i < f.Grid()->rowCount(); ++i)
        if (f.Grid()->item(i, 0)->text() == "図面A") f.Grid()->setCurrentCell(i, 0);
    f.ShowButton()->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], "印刷フォーム");
    // Once the hook has returned, the private book must be gone and the layer's use count back at
    // its old value.
    EXPECT_EQ(sheet::FindSheetBook(t.store, shown[0]), model::kNoSheetBook);
    EXPECT_EQ(t.store.LayerTable.At(t.a).UseCount, uses);
    const model::SheetBookIndex forms = sheet::FindSheetBook(t.store, "印刷フォーム");
    ASSERT_NE(forms, model::kNoSheetBook);
    ASSERT_EQ(t.store.BookTable.At(forms).PageCount, 1);
    // The user's book keeps its single page, and the layer of that page still exists, so clearing
    // up the private book did not take it along.
    EXPECT_EQ(t.store.BookTable.At(forms).PageAt(model::SheetPageIndex{0}).LayerName, t.formPage);
    EXPECT_NE(model::FindSheetLayer(t.store, t.formPage), model::kNoSheetLayer);
    // A layer no longer in use opens nothing.
    for (int i = 0; i < f.Grid()->rowCount(); ++i)
        if (f.Grid()->item(i, 0)->text() == "消えた") f.Grid()->setCurrentCell(i, 0);
    // The hook was called once before; an unchanged count shows that the deleted layer's row never
    // reached it.
    f.ShowButton()->click();
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace cad_info_form_test
