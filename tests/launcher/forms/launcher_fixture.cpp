/*
 * Builds the program folder, the sample property and the window that the launcher form tests work
 * on, and compares widgets with stored pictures. The constructor lays out files and the trash
 * folder; Show makes the window afterwards, so a test can still add files or settings in between.
 */
#include "launcher_fixture.h"

#include <QDateTime>
#include <QFile>

#include "launcher/fake_chain.h"
#include "support/program_widget_app.h"

namespace launcher_forms_test {
namespace {

testing_support::ProgramWidgetApp& application =
    testing_support::ProgramWidgetApp::Register("launcher_forms_tests");

}  // namespace

QApplication& App() {
    return application.App();
}

LauncherFixture::LauncherFixture()
    : programFolder(dir / "program"),
      sampleFolder(programFolder / "物件" / "サンプル住宅"),
      samplePlan(sampleFolder / "サンプル住宅.jxz"),
      settings(dir / "settings.ini") {
    App();
    // The trash of the test's own.
    fs::create_directories(dir / "share");
    // The variable belongs to the whole process, so the destructor takes it back.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "share").string()));
    launcher_test::MakeProgram(programFolder, "kestrum");
    fs::create_directories(sampleFolder);
    fs::copy_file(fs::path(KEST_SOURCE_DIR) / "data" / "物件" / "サンプル住宅" / "サンプル住宅.jxz",
                  samplePlan);
    // A fixed date, so that the plan list's picture does not change with the day.
    const QDateTime fixed(QDate(2024, 3, 2), QTime(10, 0));
    QFile file(QString::fromStdString(samplePlan.string()));
    // setFileTime needs an open file, and ReadWrite leaves the plan's content in place where
    // WriteOnly would empty it.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(fixed, QFileDevice::FileModificationTime);
}

LauncherFixture::~LauncherFixture() {
    // The window goes while the starter, prompt and settings it was given still exist.
    window.reset();
    qunsetenv("XDG_DATA_HOME");
}

launcher::mdiMainForm& LauncherFixture::Show() {
    window = std::make_unique<launcher::mdiMainForm>(
        launcher::LauncherContext{programFolder, starter, prompt, settings});
    // Without this pointer the starter would record each start as made with the window hidden.
    starter.window = window.get();
    // A maximized window would not keep the fixed size that the pictures need.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1180, 560);
    window->show();
    QApplication::processEvents();
    return *window;
}

::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name) {
    // No ribbon marked by where the pointer happens to be.
    if (auto* frame = qobject_cast<launcher::mdiMainForm*>(&widget)) frame->SSRibbon_Reset(nullptr);
    QApplication::processEvents();
    return testing_support::MatchesPicture(widget.grab().toImage(), "launcher/forms/pictures/" + name,
                                           {16, 8});
}

}  // namespace launcher_forms_test
