/*
 * Runs a whole-model build behind a borderless progress panel. The constructor lays the panel out
 * and disables the other top-level windows, and the destructor enables them again. MakeAllData
 * registers a new builder with the output model, listens to it while the model is brought up to
 * date, then lets go of it. The builder's events come back through Begin, Progress and Done, which
 * show the panel, move the bar and report a failed build.
 */
#include "threed/scene_assembly/forms/make_all_3d_form.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "editor/plugins.h"
#include "platform/prompt.h"
#include "print/output_model.h"
#include "print/print_figure_source.h"
#include "threed/scene_assembly/make_3d_scene.h"

namespace threed::build {

namespace {

// Twips at the 96 dots per inch the windows are laid out in.
int Px(int twips) {
    // An inch is 1440 twips, so 96 dots leave 15 twips to a pixel: 4500 becomes 300 and 1515
    // becomes 101.
    return twips / 15;
}

}  // namespace

QWidget* MakeAll3DForm::FindOwner() {
    QWidget* work = nullptr;
    // The plan window wins as soon as it is met, while the work window is only remembered, so the
    // order of the list doesn't matter. With neither loaded the result is null and the form has no
    // parent.
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == "ZumenForm") return w;
        if (w->objectName() == "WorkForm") work = w;
    }
    return work;
}

MakeAll3DForm::MakeAll3DForm(editor::Editor& e, BuildHome& home)
    : QWidget(FindOwner(), Qt::Tool | Qt::FramelessWindowHint), e_(e), home_(home) {
    setObjectName("MakeAll3DForm");
    setWindowTitle("Form1");
    setFixedSize(Px(4500), Px(1515));
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setGeometry(0, 0, Px(4500), Px(1515));
    SSPanel2 = new QProgressBar(SSPanel1);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setGeometry(Px(510), Px(870), Px(3495), Px(285));
    SSPanel2->setRange(0, 100);
    SSPanel2->setValue(0);
    SSPanel2->setTextVisible(false);
    Label1 = new QLabel("Label1", SSPanel1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(Px(60), Px(420), Px(4365), Px(255));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"), 9);
    font.setBold(true);
    Label1->setFont(font);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Loaded: nothing else takes input until it goes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->setEnabled(false);
    SetMessage(QString::fromUtf8(kBuildMessage));
}

MakeAll3DForm::~MakeAll3DForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->setEnabled(true);
}

void MakeAll3DForm::SetMessage(const QString& message) {
    message_ = message;
    Label1->setText(message);
}

void MakeAll3DForm::MakeAllData() {
    print::OutputModel& output = e_.plugins->Keep<print::OutputModel>();
    g3D = std::make_shared<TDClass>(e_, home_);
    // The listener is a plain pointer to this window and the builder outlives this call, so it has
    // to be cleared again below.
    g3D->SetListener(this);
    print::SetPrintTDClass(output, g3D);
    print::FreshnessHost host;
    host.setBusy = [this](bool busy) {
        e_.view.SetPointer(busy ? editor::PointerShape::Wait : editor::PointerShape::Default);
    };
    host.letEventsThrough = [] { QApplication::processEvents(); };
    host.calcRitumenExtents = [this] { print::CalcRitumenExtentsOf(*e_.plugins, e_.plan, &e_.app); };
    print::Update3DModelIfChanged(output, e_.plan, host);
    // The builder stays registered, but this window no longer hears it.
    g3D->SetListener(nullptr);
    g3D.reset();
}

void MakeAll3DForm::Begin() {
    Label1->setText(message_);
    show();
}

void MakeAll3DForm::Progress(int16_t& percent) {
    SSPanel2->setValue(percent);
    // The build holds the thread, so the bar is drawn at once instead of waiting for the event
    // loop.
    SSPanel2->repaint();
    QApplication::processEvents();
}

void MakeAll3DForm::Done(bool& success) {
    if (!success) e_.app.prompt.Message(kBuildStoppedMessage, platform::PromptIcon::Error);
}

}  // namespace threed::build
