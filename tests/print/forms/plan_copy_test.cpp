// The plan window's copy on the sample, driven offscreen: Ctrl+C puts the current floor on the
// clipboard as an enhanced metafile that the independent reader accepts, with a picture beside it,
// held against its reference, and the plan canvas keeps its scale.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QMimeData>
#include <cstdlib>
#include <memory>

#include "print/forms/qt_metafile_clipboard.h"
#include "shell/forms/started_editor.h"
#include "support/emf_check.h"
#include "support/picture_check.h"
#include "support/temp_dir.h"

namespace {

// The widgets need a QApplication for the whole run; the picture tests share it.
class WidgetApp : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "kestrum_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const kWidgetApp =
    ::testing::AddGlobalTestEnvironment(new WidgetApp);

TEST(PlanCopy, CtrlCPutsTheFloorOnTheClipboardAsAMetafileAndAPicture) {
    shell_forms_test::StartedEditor s;
    ASSERT_TRUE(s.Start());
    QGuiApplication::clipboard()->clear();
    const platform::Canvas& canvas = s.zumen().mainCanvas->Canvas();
    const float left = canvas.ScaleLeft(), top = canvas.ScaleTop(), width = canvas.ScaleWidth(),
                height = canvas.ScaleHeight();
    s.Key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(print::kEmfMimeType));
    const QByteArray emf = data->data(print::kEmfMimeType);
    testing_support::WriteFile(s.dir / "copy.emf",
                               std::string_view(emf.constData(), static_cast<size_t>(emf.size())));
    EXPECT_EQ(
        testing_support::CheckEmf(
            s.dir / "copy.emf", "'description=Varnello|Varnello MetaFile||' has=EXTTEXTOUTW,POLYPOLYLINE16"),
        0);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // The picture frames what the metafile's header bounds (inclusive) hold.
    QDataStream header(emf);
    header.setByteOrder(QDataStream::LittleEndian);
    header.skipRawData(8);
    qint32 bounds[4] = {};
    for (qint32& side : bounds) header >> side;
    EXPECT_EQ(image.size(), QSize(bounds[2] - bounds[0] + 1, bounds[3] - bounds[1] + 1));
    // The picture for programs that take no metafile: floor 1 of the sample as the plan canvas frames it.
    EXPECT_TRUE(testing_support::MatchesPicture(image, "print/forms/pictures/plan_copy.png"));
    // The plan canvas is as it was.
    EXPECT_EQ(canvas.ScaleLeft(), left);
    EXPECT_EQ(canvas.ScaleTop(), top);
    EXPECT_EQ(canvas.ScaleWidth(), width);
    EXPECT_EQ(canvas.ScaleHeight(), height);
}

}  // namespace
