/*
 * Runs the dialog that saves a perspective, a floor plan or an elevation as a picture. The mode
 * methods set exportKind_ to 0, 1 or 2 and prepare the options, and Preview and the save branch on
 * that number. The options_ record holds the truth: handlers change it, then ShowOptions copies it
 * back to the controls under the showing_ flag, which keeps the handlers quiet. A save runs inside
 * Command1_Click on the window's own thread, and Esc reaches it through the stopRequested_ flag
 * that the progress callbacks return. The inputs must be set before a mode is chosen, as choosing
 * one draws the preview.
 */
#include "print/forms/pers_save_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <system_error>

#include "model/ini_helpers.h"
#include "platform/forms/form_font.h"
#include "print/image_file.h"
#include "sheet/engine/sheet_text_codes.h"

namespace print {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPreviewSide = 186;
constexpr int kRightAngle = 90;
constexpr const char* kStopQuestion = "中止しますか？";
constexpr const char* kFailure = "エラーが発生し処理を中止しました。";

// Places are given in twips and rounded to whole pixels: the window's 8625 x 3675 becomes 575 x
// 245.
int Px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// A child control at its place, sized as its text asks.
template <typename W>
W* At(QWidget* parent, const char* text, int left, int top, int width = 0, int height = 0) {
    auto* w = new W(QString::fromUtf8(text), parent);
    // Without a width the control takes the size its text asks for, and the height argument is
    // ignored.
    if (width > 0) {
        Place(w, left, top, width, height);
    } else {
        w->adjustSize();
        w->move(Px(left), Px(top));
    }
    return w;
}

QGroupBox* Frame(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    Place(frame, left, top, width, height);
    return frame;
}

bool EndsInJpg(const std::string& path) {
    if (path.size() < 4) return false;
    // The last four characters are compared, so ".jpeg" is recognised by "jpeg" without its dot.
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // UTF-8 bytes can be in a plain char.
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".jpg" || tail == "jpeg";
}

const char* FilterOf(FileType type) {
    switch (type) {
        case FileType::Jpg:
            return "JPEG (*.jpg)|*.jpg";
        case FileType::Emf:
            return "Windows メタファイル (*.emf)|*.emf";
        case FileType::Bmp:
            // Bitmap leaves the switch and shares the final return, which also serves a value
            // outside the enumeration.
            break;
    }
    return "ビットマップ (*.bmp)|*.bmp";
}

}  // namespace

PersSaveForm::PersSaveForm(platform::Prompt& prompt, std::filesystem::path programFolder, QWidget* owner)
    : QDialog(owner), prompt_(prompt, this), programFolder_(std::move(programFolder)) {
    // Build has to come first: Connect and ShowOptions use the controls it creates.
    Build();
    Connect();
    // Load: the size boxes read 280 and are off; the floor styles stand in the hidden boxes' place.
    exportKind_ = 0;
    ShowOptions();
}

void PersSaveForm::Build() {
    setObjectName("PersSaveForm");
    setWindowTitle(QStringLiteral("パース保存"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(platform::FormFont("ＭＳ Ｐゴシック", 9));
    setFixedSize(Px(8625), Px(3675));

    SSPanel5 = new QFrame(this);
    SSPanel5->setGeometry(0, 0, width(), height());

    SSFrame1 = Frame(SSPanel5, "解像度", 90, 120, 2040, 2670);
    // The size buttons are all created below the frame's visible area and hidden; only numbers 0
    // and 4 are then moved into view. The others still exist, so loops over the options can index
    // each of them.
    for (int i = 0; i < kSizeOptions; ++i) {
        Option1[static_cast<size_t>(i)] =
            At<QRadioButton>(SSFrame1, SizeCaption(static_cast<SizeOption>(i)), 135, 2700 + 300 * i);
        Option1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[static_cast<size_t>(i)]->setVisible(false);
    }
    Option1[0]->move(Px(135), Px(270));
    Option1[4]->move(Px(135), Px(720));
    Option1[0]->setVisible(true);
    Option1[4]->setVisible(true);
    SSRibbon1 = new QToolButton(SSFrame1);
    SSRibbon1->setObjectName("SSRibbon1");
    SSRibbon1->setText(QStringLiteral("⇅"));
    Place(SSRibbon1, 90, 1215, 330, 330);
    const char* sides[] = {"横", "縦"};
    for (size_t i = 0; i < 2; ++i) {
        const int top = i == 0 ? 1080 : 1395;
        Label2[i] = At<QLabel>(SSFrame1, sides[i], 495, top, 300, 270);
        Label2[i]->setAlignment(Qt::AlignCenter);
        Label2[i]->setFrameShape(QFrame::Box);
        Label2[i]->setStyleSheet("color: white; background: #000080;");
        Text1[i] = new QLineEdit(SSFrame1);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setAlignment(Qt::AlignRight);
        Place(Text1[i], 810, top, 645, 270);
        // The filter gives eventFilter the focus and key events of the box before the box handles
        // them.
        Text1[i]->installEventFilter(this);
        Label3[i] = At<QLabel>(SSFrame1, "ﾋﾟｸｾﾙ", 1485, top + 30);
    }

    SSFrame3 = Frame(SSPanel5, "表示", 90, 2925, 2040, 690);
    Check1[0] = At<QCheckBox>(SSFrame3, "外構", 360, 225);
    Check1[1] = At<QCheckBox>(SSFrame3, "寸法", 1215, 225);

    SSFrame4 = Frame(SSPanel5, "ファイル形式", 2205, 135, 2850, 555);
    const char* types[] = {"JPG", "BMP", "EMF"};
    const int typeLeft[] = {180, 1035, 1890};
    for (size_t i = 0; i < kFileTypes; ++i) {
        Option2[i] = At<QRadioButton>(SSFrame4, types[i], typeLeft[i], 225);
        Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    }

    SSFrame2 = Frame(SSPanel5, "画質（ＪＰＥＧのみ有効）", 2220, 930, 2835, 990);
    Slider1 = new QSlider(Qt::Horizontal, SSFrame2);
    Slider1->setObjectName("Slider1");
    Place(Slider1, 180, 270, 2445, 285);
    Slider1->setRange(0, kSliderMax);
    Slider1->setSingleStep(kSliderStep);
    Slider1->setPageStep(kSliderStep);
    Slider1->setTickInterval(kSliderStep);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Label1[0] = At<QLabel>(SSFrame2, "高画質", 180, 630);
    Label1[1] = At<QLabel>(SSFrame2, "低画質", 2100, 630);

    SSFrame5 = Frame(SSPanel5, "描画指定", 2205, 2115, 2850, 1500);
    Check2[0] = At<QCheckBox>(SSFrame5, "床の模様", 135, 315);
    Check2[1] = At<QCheckBox>(SSFrame5, "床を白黒にする", 1260, 315);
    Check2[2] = At<QCheckBox>(SSFrame5, "床テクスチャ", 1260, 675);
    Check2[3] = At<QCheckBox>(SSFrame5, "畳", 135, 675);
    const char* styles[] = {"床リアル", "床カラー", "床白黒"};
    for (size_t i = 0; i < kFloorStyles; ++i) {
        ssopMadori[i] = At<QRadioButton>(SSFrame5, styles[i], 1260, 315 + 360 * static_cast<int>(i));
        ssopMadori[i]->setObjectName(QStringLiteral("ssopMadori_%1").arg(i));
    }
    // The radio buttons of the floor styles occupy the places of these two boxes. The boxes stay
    // as hidden controls that ShowOptions keeps in step with the options.
    Check2[1]->setVisible(false);
    Check2[2]->setVisible(false);

    Lead1 = new QLabel(SSPanel5);
    Lead1->setObjectName("Lead1");
    Lead1->setGeometry(Px(5490), Px(180), kPreviewSide, kPreviewSide);
    Lead1->setFrameShape(QFrame::StyledPanel);
    Lead1->setAlignment(Qt::AlignCenter);
    Lead1->setStyleSheet("background: white;");

    Command1[0] = At<QPushButton>(SSPanel5, "OK", 5760, 3240, 1095, 360);
    Command1[1] = At<QPushButton>(SSPanel5, "ｷｬﾝｾﾙ", 6930, 3240, 1095, 360);
    Command1[0]->setObjectName("Command1_0");
    Command1[1]->setObjectName("Command1_1");
    // Push buttons in a QDialog are auto-default, which would let Enter press OK from another
    // control.
    Command1[0]->setAutoDefault(false);
    Command1[1]->setAutoDefault(false);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setAutoFillBackground(true);
    // The panel waits hidden below the window's lower edge (4380 against a height of 3675 twips);
    // a save stretches it over the whole window.
    Place(SSPanel1, 0, 4380, 8820, 2295);
    const char* bars[] = {"描画", "保存"};
    for (size_t i = 0; i < 2; ++i) {
        const int top = i == 0 ? 270 : 840;
        SSPanel4[i] = At<QLabel>(SSPanel1, bars[i], 150, top, 825, 315);
        SSPanel4[i]->setFrameShape(QFrame::Panel);
        SSPanel4[i]->setAlignment(Qt::AlignCenter);
        SSPanel2[i] = new QProgressBar(SSPanel1);
        SSPanel2[i]->setObjectName(QStringLiteral("SSPanel2_%1").arg(i));
        SSPanel2[i]->setRange(0, 100);
        Place(SSPanel2[i], 990, top, 7410, 315);
    }
    SSPanel3 = At<QLabel>(SSPanel1, "[ESC]キーで中止します", 150, 1410, 8250, 675);
    SSPanel3->setObjectName("SSPanel3");
    SSPanel3->setFrameShape(QFrame::Panel);
    SSPanel3->setAlignment(Qt::AlignCenter);
    SSPanel1->setVisible(false);
}

// Most handlers follow one pattern: leave if showing_ is set, change options_, and refresh the
// controls or the preview as needed. The flag matters most for toggled, textChanged and
// valueChanged, which Qt also emits when the program sets a value; without it ShowOptions would
// call itself through them.
void PersSaveForm::Connect() {
    for (int i = 0; i < kSizeOptions; ++i)
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (showing_) return;
            ClickSize(options_, static_cast<SizeOption>(i));
            ShowOptions();
            Preview();
        });
    for (int i = 0; i < kFileTypes; ++i)
        connect(Option2[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (showing_) return;
            // The file type does not alter the drawing, so no new preview is made.
            ClickFileType(options_, static_cast<FileType>(i));
            ShowOptions();
        });
    for (int i = 0; i < kFloorStyles; ++i)
        connect(ssopMadori[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of style emits toggled twice, for the button going off and for the one
            // going on; only the second counts.
            if (showing_ || !on) return;
            SelectFloorStyle(options_, static_cast<int16_t>(i));
            ShowOptions();
            Preview();
        });
    auto check = [this](QCheckBox* box, bool& option) {
        // The lambda keeps a reference to the member of options_ it was given, which lives as long
        // as the form, and the connection ends with the form.
        connect(box, &QCheckBox::clicked, this, [this, &option](bool on) {
            if (showing_) return;
            option = on;
            Preview();
        });
    };
    check(Check1[0], options_.gaikou);
    check(Check1[1], options_.sunpou);
    check(Check2[0], options_.yukamoyou);
    check(Check2[1], options_.yokaWhite);
    check(Check2[2], options_.texture);
    check(Check2[3], options_.tatami);
    for (int i = 0; i < 2; ++i)
        connect(Text1[static_cast<size_t>(i)], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (showing_) return;
            SetSizeText(options_, i, text.toStdString());
            ShowOptions();
            // The preview keeps the typed size's proportions.
            if (options_.size == SizeOption::Typed) Preview();
        });
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
        if (!showing_) options_.slider = v;
    });
    connect(SSRibbon1, &QToolButton::clicked, this, [this] {
        SwapSizes(options_);
        ShowOptions();
        if (options_.size == SizeOption::Typed) Preview();
    });
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

// Copies options_ to every option control. It must not be nested: the inner call would clear
// showing_ while the outer one is still setting controls, and their handlers would write back to
// options_.
void PersSaveForm::ShowOptions() {
    showing_ = true;
    const ImageExportOptions& o = options_;
    for (size_t i = 0; i < kSizeOptions; ++i) {
        Option1[i]->setChecked(static_cast<size_t>(o.size) == i);
        Option1[i]->setEnabled(o.sizeEnabled[i]);
    }
    SSFrame1->setEnabled(o.sizeFrameEnabled);
    for (size_t i = 0; i < kFileTypes; ++i) {
        Option2[i]->setChecked(static_cast<size_t>(o.fileType) == i);
        Option2[i]->setEnabled(o.fileTypeEnabled[i]);
    }
    SSFrame4->setEnabled(o.fileTypeFrameEnabled);
    SSFrame2->setEnabled(o.qualityFrameEnabled);
    Slider1->setValue(o.slider);
    Slider1->setEnabled(o.sliderEnabled);
    for (QLabel* l : Label1) l->setEnabled(o.sliderEnabled);
    for (QLabel* l : Label3) l->setEnabled(o.pixelLabelsEnabled);
    const std::string* texts[] = {&o.widthText, &o.heightText};
    const bool valid[] = {o.widthValid, o.heightValid};
    for (size_t i = 0; i < 2; ++i) {
        // The text is set only when it differs, because setText moves the cursor to the end, which
        // would disturb someone typing in the middle of a number.
        if (Text1[i]->text().toStdString() != *texts[i]) Text1[i]->setText(QString::fromStdString(*texts[i]));
        Text1[i]->setEnabled(o.boxesEnabled);
        QPalette palette = Text1[i]->palette();
        palette.setColor(QPalette::Text, valid[i] ? Qt::black : Qt::red);
        palette.setColor(QPalette::Base,
                         QApplication::palette().color(o.boxesEnabled ? QPalette::Base : QPalette::Button));
        Text1[i]->setPalette(palette);
    }
    Command1[0]->setEnabled(o.okEnabled);
    Check1[0]->setChecked(o.gaikou);
    Check1[1]->setChecked(o.sunpou);
    Check2[0]->setChecked(o.yukamoyou);
    Check2[1]->setChecked(o.yokaWhite);
    Check2[2]->setChecked(o.texture);
    Check2[3]->setChecked(o.tatami);
    for (size_t i = 0; i < kFloorStyles; ++i) {
        // Qt refuses to uncheck the checked button of an exclusive group. Exclusiveness is lifted
        // for the moment, so each button can take its state by itself, even if no style matches.
        ssopMadori[i]->setAutoExclusive(false);
        ssopMadori[i]->setChecked(static_cast<size_t>(o.floorStyle) == i);
        ssopMadori[i]->setAutoExclusive(true);
    }
    showing_ = false;
}

void PersSaveForm::SetFileName(std::string path) {
    fileName_ = std::move(path);
    // The quality frame is switched on only for a JPEG name, in the options and on the control at
    // once, without a full refresh.
    jpegTarget_ = EndsInJpg(fileName_);
    options_.qualityFrameEnabled = jpegTarget_;
    SSFrame2->setEnabled(jpegTarget_);
}

bool PersSaveForm::ProgressShown() const {
    // Asks for the panel's own hidden flag; isVisible would also depend on whether the window
    // itself is on screen.
    return !SSPanel1->isHidden();
}

// Clears the picture first, so a plan without inputs leaves the field blank. Kinds 0 and 2 end in
// the first branch; an elevation without views_ falls back to viewPicture_. The repaint shows the
// picture at once, without waiting for the event loop.
void PersSaveForm::Preview() {
    Lead1->setPixmap({});
    if (exportKind_ != 1) {
        // The perspective shows its picture, an elevation is rendered at the screen's 1:100.
        QImage view = viewPicture_;
        if (exportKind_ == 2 && views_ != nullptr)
            view = MakePrinterSizeRitumen(*views_, elevationSide_, 1.0);
        Lead1->setPixmap(QPixmap::fromImage(view));
        Lead1->repaint();
        return;
    }
    if (inputs_ == nullptr) return;
    const QSize pixels = PreviewPixels(options_, kPreviewSide);
    const QImage image =
        MakeSizeHeimen(*inputs_, ExportDisplay(options_, exportFloor_), pixels.width(), pixels.height());
    Lead1->setPixmap(QPixmap::fromImage(image));
    Lead1->repaint();
}

void PersSaveForm::PersMode() {
    setWindowTitle(QStringLiteral("パース保存"));
    exportKind_ = 0;
    dialogFileName_ = "パース";
    SSFrame3->setVisible(false);
    // The perspective does without the Small size; the flag takes effect through ShowOptions
    // below.
    options_.sizeEnabled[static_cast<size_t>(SizeOption::Small)] = false;
    ShowOptions();
    Preview();
}

void PersSaveForm::HeimenMode(int16_t floor) {
    setWindowTitle(QStringLiteral("画像形式で保存"));
    exportKind_ = 1;
    exportFloor_ = floor;
    dialogFileName_.clear();
    SSFrame3->setVisible(true);
    // The stored settings are loaded first, so that the values of link.ini, when that file exists
    // in the program folder, override them.
    LoadGazouOutSettings(options_, IniPath());
    if (std::filesystem::exists(programFolder_ / "link.ini"))
        LinkMode();
    else
        SSRibbon1->setVisible(false);
    ShowOptions();
    Preview();
}

// Takes size, folder and file name from link.ini, with the present sizes, the program folder and
// "Image" as fallbacks. Size and type are then pinned: after each selection the enabled flags are
// cleared and only the typed size and JPEG are allowed again. The controls change only when the
// caller runs ShowOptions.
void PersSaveForm::LinkMode() {
    const std::filesystem::path link = programFolder_ / "link.ini";
    SSRibbon1->setVisible(true);
    SetSizeText(options_, 0, model::ReadIniString("Output", "Width", options_.widthText, link));
    SetSizeText(options_, 1, model::ReadIniString("Output", "Height", options_.heightText, link));
    dialogFolder_ = model::ReadIniString("Output", "Path", programFolder_.string(), link);
    dialogFileName_ = model::ReadIniString("Output", "File", "Image", link);
    SelectSize(options_, SizeOption::Typed);
    options_.sizeEnabled.fill(false);
    options_.sizeEnabled[static_cast<size_t>(SizeOption::Typed)] = true;
    SelectFileType(options_, FileType::Jpg);
    options_.fileTypeEnabled.fill(false);
    options_.fileTypeEnabled[static_cast<size_t>(FileType::Jpg)] = true;
    options_.yukamoyou = false;
    options_.tatami = true;
}

void PersSaveForm::RitumenMode(const std::string& name, int16_t side) {
    static_cast<void>(name);
    setWindowTitle(QStringLiteral("立面図保存"));
    exportKind_ = 2;
    elevationSide_ = side;
    if (inputs_ != nullptr)
        dialogFileName_ = sheet::GetRitumenTitle(static_cast<int16_t>(side * kRightAngle),
                                                 inputs_->metafile.plan.wide.NorthAngle);
    SSFrame3->setVisible(false);
    Preview();
}

// Saves to the given path without the chooser and the overwrite question, and Esc is ignored
// meanwhile. The save has finished when Command1_Click returns, so the flag can be dropped
// straight after. A failure still shows its message.
void PersSaveForm::Exec(const std::string& path) {
    unattended_ = true;
    unattendedPath_ = path;
    Command1_Click(0);
    unattended_ = false;
}

void PersSaveForm::Command1_Click(int index) {
    if (index == 1) return EndSave(true);
    if (inputs_ == nullptr) return;
    stopRequested_ = false;
    // Stored before the chooser opens, so the options are remembered even if the save is then
    // cancelled. A failure to store them does not hold up the save.
    static_cast<void>(SaveGazouOutSettings(options_, IniPath()));
    std::string chosen;
    if (unattended_) {
        chosen = unattendedPath_;
        SSPanel3->setText(QStringLiteral("保存中です。"));
    } else {
        const std::string filter = FilterOf(options_.fileType);
        platform::SaveChoice choice;
        choice.folder = dialogFolder_;
        choice.fileName = dialogFileName_;
        choice.filter = filter;
        choice.askOverwrite = true;
        choice.folderMustExist = true;
        chosen = prompt_.ChooseSaveFile(choice);
        // A cancelled chooser: back to the window with a fresh preview, the options kept.
        if (chosen.empty()) return EndSave(false);
        SSPanel3->setText(QStringLiteral("[ESC]キーで中止します。"));
    }
    // A picture name's ending decides between JPEG and bitmap; another name takes the selected type's.
    ImageExportOptions written = options_;
    // Only the copy takes the type the name asks for; the choice in the window stays as it was.
    written.fileType = TypeOfChosenName(chosen, options_.fileType);
    const std::filesystem::path target = PictureTarget(chosen, written.fileType);
    std::error_code ec;
    // The chooser has asked about the name it returned. If PictureTarget changed that name, the
    // changed one may exist as well, so it needs a question of its own. The error code keeps
    // exists from throwing; a failed lookup counts as no file.
    if (!unattended_ && target.string() != chosen && std::filesystem::exists(target, ec)) {
        const std::string question = target.string() + " は既に存在します。\n上書きしますか?";
        if (prompt_.Message(question, platform::PromptIcon::Warning, platform::PromptButtons::YesNo) !=
            platform::PromptAnswer::Yes)
            return EndSave(false);
    }
    SetFileName(target.string());
    // Override cursors stack up in Qt, so each way out from here restores it exactly once, before
    // any message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SSPanel2[0]->setValue(0);
    SSPanel2[1]->setValue(0);
    SSPanel1->setGeometry(rect());
    SSPanel1->setVisible(true);
    SSPanel1->raise();
    // Lets the panel paint before the long drawing starts, and lets an early Esc through, which is
    // tested before SavePicture is called.
    QCoreApplication::processEvents();

    SaveProgress progress;
    // Both callbacks return false to ask for a stop. Only the second handles events, so during
    // writing Esc is noticed at each progress report.
    progress.drawn = [this] {
        SSPanel2[0]->setValue(100);
        return !stopRequested_;
    };
    progress.written = [this](int percent) {
        QCoreApplication::processEvents();
        SSPanel2[1]->setValue(percent);
        return !stopRequested_;
    };
    if (stopRequested_) {
        QApplication::restoreOverrideCursor();
        return EndSave(false);
    }
    // The perspective and the elevation draw by the mode's own sizes.
    std::function<DrawnPicture()> byMode;
    if (exportKind_ != 1 && views_ != nullptr)
        byMode = [this, &written] {
            return DrawViewBySize(*views_, *inputs_, written, exportKind_, elevationSide_, viewPicture_);
        };
    const SaveResult saved = SavePicture(*inputs_, written, exportFloor_, target, progress, byMode);
    QApplication::restoreOverrideCursor();
    // A stop is handled before the status is looked at, so stopping the save shows no error
    // message.
    if (saved.stopped) return EndSave(false);
    if (!saved.status) {
        if (options_.fileType == FileType::Emf)
            static_cast<void>(prompt_.Message("Err", platform::PromptIcon::None));
        else
            static_cast<void>(prompt_.Message(
                std::string(kFailure) + "\n（エラー内容：" + saved.status.error().message + "）",
                platform::PromptIcon::Error));
        return EndSave(false);
    }
    EndSave(true);
}

// Every end of a save passes here, as does Cancel: the progress panel goes and the stop flag is
// cleared for the next run. With hide the window closes as Accepted for Cancel too, so the result
// of exec does not tell the two apart. Otherwise the preview emptied at the top is drawn again.
void PersSaveForm::EndSave(bool hide) {
    Lead1->setPixmap({});
    SSPanel5->setVisible(true);
    SSPanel1->setVisible(false);
    SSPanel5->raise();
    stopRequested_ = false;
    if (hide) {
        this->hide();
        done(QDialog::Accepted);
    } else {
        Preview();
    }
}

// Runs from within a save, when a progress callback handles events. A yes only sets the flag; the
// save ends when a callback next returns it.
void PersSaveForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return QDialog::keyPressEvent(event);
    // The window is left through its two buttons; Esc only asks to stop a running save.
    if (unattended_ || !ProgressShown()) return;
    if (prompt_.Message(kStopQuestion, platform::PromptIcon::Warning, platform::PromptButtons::YesNo) ==
        platform::PromptAnswer::Yes) {
        stopRequested_ = true;
        SSPanel3->setText(QStringLiteral("中止します．．．"));
    }
}

// QDialog sends both Esc and the closing of the window to reject, so an empty body blocks both.
// EndSave gets out through done, which does not pass here.
void PersSaveForm::reject() {
    // Neither Esc nor a close leaves the window: Cancel does.
}

bool PersSaveForm::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : Text1) {
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn) {
            // Queued, because a click that brings the focus is handled after FocusIn and would
            // drop a selection made at once.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Esc passes through unfiltered, so it can travel on to the form's keyPressEvent.
            if (key->key() == Qt::Key_Escape) return false;
            const QString text = key->text();
            const int16_t code = text.isEmpty() ? 0 : static_cast<int16_t>(text.at(0).unicode());
            const bool control = text.isEmpty() || key->modifiers().testFlag(Qt::ControlModifier);
            // Enter is swallowed in the size boxes and does not reach the dialog. The test stands
            // before the control test, so Ctrl+Enter is caught too.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
            // Arrows, other keys without text and Ctrl combinations skip the filter. Text pasted
            // with Ctrl+V is therefore not checked key by key; it arrives through textChanged and
            // SetSizeText.
            if (control) return false;
            switch (FilterSizeKey(code)) {
                case SizeKey::Keep:
                    return false;
                case SizeKey::Drop:
                    return true;
                case SizeKey::DropWithBeep:
                    prompt_.Beep();
                    return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QtImageExportWindow::ShowForFloor(const ImageSizeInputs& in, int16_t floor) {
    PersSaveForm form(in.metafile.app.prompt, in.metafile.app.programFolder, QApplication::activeWindow());
    // The form keeps only a pointer to the inputs, which is enough because exec returns before
    // this function does. They are set before HeimenMode, whose preview would otherwise stay
    // blank.
    form.SetInputs(&in);
    form.HeimenMode(floor);
    form.exec();
}

double QtImageExportWindow::ScreenDpi() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dots per inch are assumed.
    return screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace print
