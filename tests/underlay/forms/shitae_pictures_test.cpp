// Pictures in and out in the real window offscreen: the correction dialog and its check, the scanner's
// chooser over SANE's test devices, and a whole edit through the plan window's call (BMP, JPEG and
// GIF loaded, a rotation and a scale by picked lines with 910 typed, a base point, save, 完了) whose
// result the plan screen's slot holds. Pictures: pictures/hosei_rotate.png and hosei_resize.png (the
// dialog), scan_source.png (the chooser), shitae_loaded.png, shitae_rotated.png, shitae_scaled.png and
// shitae_based.png (the editor after each step).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "../imaging_fixture.h"
#include "../sane_test_backend.h"
#include "editor/editor_fixture.h"
#include "editor/forms/plan_canvas_area.h"
#include "editor/services/underlay_window.h"
#include "planview/plan_painters.h"
#include "support/picture_check.h"
#include "support/run_program.h"
#include "support/widget_app.h"
#include "underlay/forms/dlg_shitae_hosei.h"
#include "underlay/forms/frm_shitae.h"
#include "underlay/forms/scan_dialogs.h"
#include "underlay/forms/underlay_forms.h"
#include "underlay/sane_scanner.h"
#include "underlay/shitae_texts.h"

namespace underlay_pictures_test {

using namespace underlay;
using testing_support::MatchesPicture;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs `act` on the first shown top-level widget of type T once the event loop turns.
template <typename T>
void WhenShown(std::function<void(T&)> act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) {
                act(*t);
                return;
            }
        ADD_FAILURE() << "no dialog shown";
    });
}

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(frmShitae& window, double x, double y) {
    const QPoint at = window.PixelAt(x, y).toPoint();
    Send(window.picMain, QEvent::MouseMove, at);
    Send(window.picMain, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(window.picMain, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

TEST(DlgShitaeHosei, ChecksOnOkAndKeepsTheTextOnARefusal) {
    testing_support::WidgetApp app;
    testing_support::ScriptedPrompt prompt;
    dlgShitaeHosei dialog(prompt);
    EXPECT_EQ(dialog.windowTitle(), Text(texts::kHoseiCaption));
    EXPECT_EQ(dialog.Text1->toPlainText(), "1000");
    EXPECT_EQ(dialog.lblTani->text(), "mm");
    EXPECT_TRUE(dialog.Command1_1->isDefault());
    EXPECT_TRUE(dialog.Cancel());
    dialog.CheckMode(underlay::ValueCheck::Integer);
    dialog.show();
    dialog.Text1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialog.Text1->textCursor().selectedText(), "1000") << "all selected on focus";
    EXPECT_EQ(dialog.Text1->alignment(), Qt::AlignRight);
    dialog.SetValue("12a");
    dialog.Command1_1->click();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, texts::kNotNumber);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_EQ(dialog.Value(), "12a");
    dialog.SetValue("10\n00");
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_EQ(dialog.Value(), "1000");
    // Esc cancels.
    dlgShitaeHosei second(prompt);
    second.show();
    QTest::keyClick(second.Text1, Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(second.Cancel());
}

TEST(ScanSourceDialog, ListsTheTestDevicesWithTheChoiceMarked) {
    testing_support::WidgetApp app;
    const underlay_testing::SaneTestBackend backend;
    SaneScanner scanner;
    int error = -1;
    const std::vector<ScanDevice> devices = scanner.Devices(error);
    EXPECT_EQ(error, ScanOk);
    ScanSourceDialog dialog(devices, "test:1");
    ASSERT_EQ(dialog.lstDevices->count(), 2);
    EXPECT_TRUE(dialog.lstDevices->item(0)->text().startsWith("test:0"));
    EXPECT_EQ(dialog.Chosen(), "test:1");
    dialog.resize(420, 200);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(MatchesPicture(dialog.grab().toImage(), "underlay/forms/pictures/scan_source.png", {60, 40}));
}

TEST(ScanWaitDialog, ItsCancelEndsTheReadAsACancel) {
    // SANE's test backend ends its reader thread asynchronously on sane_cancel; under the sanitizer's
    // allocator that can stop the process on a lock the thread held. Run by hand without the sanitizer.
    if (std::getenv("KEST_SANE_LIVE") == nullptr) GTEST_SKIP() << "set KEST_SANE_LIVE to read pages";
    testing_support::WidgetApp app;
    // One byte a read: the page takes many reads, and the wait's events run between them.
    const underlay_testing::SaneTestBackend backend("read-limit true\nread-limit-size 1\n");
    SaneScanner scanner;
    QtScanWindow window(nullptr);
    bool shown = false;
    WhenShown<ScanWaitDialog>([&shown](ScanWaitDialog& wait) {
        shown = true;
        EXPECT_EQ(wait.cmdCancel->text(), Text(texts::kCancelButton));
        wait.cmdCancel->click();
    });
    const ScanOutcome page = window.AcquireWaiting(scanner, "test:0");
    EXPECT_TRUE(shown);
    EXPECT_EQ(page.error, ScanCancelled);
    EXPECT_TRUE(page.image.isNull());
}

// A whole edit through the plan window's call, on slot 2.
TEST(UnderlayPictures, AnEditLoadsTurnsScalesPlacesSavesAndFillsTheSlot) {
    testing_support::WidgetApp app;
    editor_testing::EditorFixture e;
    planview::NoPainters painters;
    editor::PlanCanvasArea area(painters);
    area.mainCanvas->setFixedSize(400, 300);
    e.plugins.Lend<editor::PlanCanvasArea>(&area);
    RegisterForms(
        e.plugins, [&e] { return &e.editor; }, nullptr);
    const std::filesystem::path folder = e.dir / "下絵";
    std::filesystem::create_directories(folder);
    const std::filesystem::path png = e.dir / "chart.png";
    ASSERT_TRUE(underlay_testing::TestChart(300, 400).save(QString::fromStdString(png.string())));
    for (const char* f : {"BMP3:chart.bmp", "JPEG:chart.jpg", "GIF:chart.gif"}) {
        const std::string spec = f;
        const size_t colon = spec.find(':');
        testing_support::RunProgram({"convert", png.string(),
                                     spec.substr(0, colon + 1) + (folder / spec.substr(colon + 1)).string()});
    }
    const std::filesystem::path saved = e.dir / "saved.bmp";
    bool ran = false;
    WhenShown<frmShitae>([&](frmShitae& w) {
        ran = true;
        QApplication::processEvents();  // the show maximises the window
        ShitaeState& s = w.Editor().State();
        // GIF and JPEG without the margin, then the BMP with it.
        e.prompt.chosenPaths = {(folder / "chart.gif").string(), (folder / "chart.jpg").string(),
                                (folder / "chart.bmp").string()};
        e.prompt.answers = {platform::PromptAnswer::No, platform::PromptAnswer::No,
                            platform::PromptAnswer::Yes};
        QTest::mouseClick(w.SSRibbon1[ButtonLoad], Qt::LeftButton);
        EXPECT_EQ(s.image.size(), QSize(300, 400)) << "GIF";
        QTest::mouseClick(w.SSRibbon1[ButtonLoad], Qt::LeftButton);
        EXPECT_EQ(s.image.size(), QSize(300, 400)) << "JPEG";
        QTest::mouseClick(w.SSRibbon1[ButtonLoad], Qt::LeftButton);
        EXPECT_EQ(s.image.size(), QSize(500, 500)) << "BMP with its margin";
        EXPECT_EQ(s.mode, ModeRotate);
        EXPECT_TRUE(
            MatchesPicture(w.grab().toImage(), "underlay/forms/pictures/shitae_loaded.png", {60, 40}));
        // A line rising 1 in 10 to the right: the picture turns clockwise by 5.71 degrees.
        WhenShown<dlgShitaeHosei>([](dlgShitaeHosei& d) {
            EXPECT_EQ(d.Text1->toPlainText(), "5.71");
            EXPECT_TRUE(d.Text1->isReadOnly());
            EXPECT_EQ(d.lblTani->text(), Text(texts::kRotateUnit));
            EXPECT_TRUE(
                MatchesPicture(d.grab().toImage(), "underlay/forms/pictures/hosei_rotate.png", {60, 40}));
            d.Command1_1->click();
        });
        Click(w, -3000, 0);
        Click(w, 3000, -600);
        EXPECT_EQ(s.image.size(), QSize(500, 500));
        EXPECT_TRUE(
            MatchesPicture(w.grab().toImage(), "underlay/forms/pictures/shitae_rotated.png", {60, 40}));
        // The scale: a line of about 6000 units taken as 910 mm.
        QTest::mouseClick(w.SSRibbon1[ButtonResize], Qt::LeftButton);
        WhenShown<dlgShitaeHosei>([](dlgShitaeHosei& d) {
            EXPECT_EQ(d.Text1->toPlainText(), "1000");
            d.Text1->selectAll();
            QTest::keyClicks(d.Text1, "910");
            EXPECT_TRUE(
                MatchesPicture(d.grab().toImage(), "underlay/forms/pictures/hosei_resize.png", {60, 40}));
            QTest::keyClick(d.Text1, Qt::Key_Return);
        });
        Click(w, -3000, 0);
        Click(w, 3000, 0);
        const double line = std::hypot(s.P2.x - s.P1.x, s.P2.y - s.P1.y);
        EXPECT_EQ(s.image.width(), static_cast<int>(std::lround(500 * 910 / line)));
        EXPECT_TRUE(
            MatchesPicture(w.grab().toImage(), "underlay/forms/pictures/shitae_scaled.png", {60, 40}));
        // The base point, then save and 完了.
        QTest::mouseClick(w.SSRibbon1[ButtonBasePoint], Qt::LeftButton);
        const model::Point before = s.baseOffset;
        Click(w, -500, -500);
        EXPECT_NE(s.baseOffset, before);
        EXPECT_TRUE(MatchesPicture(w.grab().toImage(), "underlay/forms/pictures/shitae_based.png", {60, 40}));
        e.prompt.chosenPaths = {saved.string()};
        w.mnuFile_SaveAs->trigger();
        QTest::mouseClick(w.SSRibbon1[ButtonDone], Qt::LeftButton);
    });
    EXPECT_TRUE(editor::UnderlayWindowOf(e.plugins).cmdShitae(editor::ShitaeStart::Open, 2));
    EXPECT_TRUE(ran);
    const planview::UnderlaySlot& slot = area.Screen().Shitae[2];
    ASSERT_FALSE(slot.picture.isNull());
    EXPECT_EQ(slot.Width, slot.picture.width() * 15);
    const QImage back(QString::fromStdString(saved.string()));
    EXPECT_EQ(back.size(), slot.picture.size());
    EXPECT_EQ(testing_support::RunProgram({"identify", "-format", "%m", saved.string()}), "BMP3");
    ASSERT_FALSE(e.prompt.choosers.empty());
    EXPECT_EQ(e.prompt.choosers.back().fileName, "2階下絵");
}

}  // namespace underlay_pictures_test
