/*
 * Creates the widgets of the room-attribute dialog and arranges them in layouts; no handler of the
 * dialog is connected here. BuildControls makes the tab widget, a hidden frame and the button row.
 * The three tab builders each make one page with tabs_ as its parent and return it without adding
 * it to the tab widget, so BuildControls has to run before them. The attribute page also takes in
 * the style row and the colour palette. Buttons, swatches and check boxes are kept in arrays whose
 * index also ends their object names.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "elements/rooms/forms/click_frame.h"
#include "elements/rooms/forms/heya_zokusei_dlg.h"
#include "elements/rooms/forms/recordset_model.h"
#include "elements/rooms/room_preview.h"
#include "elements/rooms/room_tables.h"
#include "platform/forms/canvas_widget.h"

namespace rooms {

namespace {

// The colour palette: cells of 21 pixels, columns 20 apart, rows at 16, 36 and 56.
constexpr int kCellSize = 21;
// One less than the cell size, so that neighbouring cells overlap by one pixel and share a border
// line.
constexpr int kCellStep = 20;
constexpr int kCellTop = 16;
constexpr int kTextureBox = 82;
constexpr int kSampleSize = 24;

// The size is fixed so that the layouts cannot stretch the drawing. The parent owns the canvas, so
// callers keep a plain pointer and never delete it.
platform::CanvasWidget* NewCanvas(QWidget* parent, const char* name, QSize size) {
    auto* c = new platform::CanvasWidget(parent, 0xFFFFFF);
    c->setObjectName(name);
    c->SetBorder(platform::BorderStyle::None, platform::Appearance::Flat);
    c->setFixedSize(size);
    return c;
}

}  // namespace

void HeyaZokuseiDlg::BuildControls() {
    setObjectName("HeyaZokuseiDlg");
    setWindowTitle("部屋属性設定");
    setModal(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("TabStrip1");
    // The fourth frame, the fixture of each entry, has no tab.
    auto* fixtureFrame = new QWidget(this);
    fixtureFrame->setObjectName("Frame1_4");
    list2_ = new QListWidget(fixtureFrame);
    list2_->setObjectName("List2");
    // Hiding the frame hides its child list as well, while list2_ can still be filled and read.
    fixtureFrame->hide();

    auto* buttons = new QHBoxLayout;
    // The position in this array is the index in command1_ and the number in the object name. It
    // is not the order on screen.
    const char* const captions[4] = {"OK", "ｷｬﾝｾﾙ", "更新(&A)", "ファイルに保存"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QString("Command1_%1").arg(i));
        // Push buttons in a QDialog are auto-default, so without this Enter in a text field such
        // as TypeName could press one of them.
        b->setAutoDefault(false);
        command1_[static_cast<std::size_t>(i)] = b;
    }
    // Button 3 stands alone at the left; the stretch pushes 0, 1 and 2 to the right edge.
    buttons->addWidget(command1_[3]);
    buttons->addStretch(1);
    buttons->addWidget(command1_[0]);
    buttons->addWidget(command1_[1]);
    buttons->addWidget(command1_[2]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    resize(660, 470);
}

// Builds one swatch for each pattern number from 0 to 6. A swatch is a clickable frame with a
// canvas inside: the frame takes the click and can show a mark, the canvas carries the drawing.
QWidget* HeyaZokuseiDlg::BuildStyleRow(QWidget* parent) {
    auto* box = new QGroupBox("描画ｽﾀｲﾙ", parent);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < 7; ++i) {
        auto* frame = new ClickFrame(box);
        frame->setObjectName(QString("roomStyleSelectLbl_%1").arg(i));
        // 24 + 6 makes a frame of 30 pixels. With the sample placed at 3, 3, a rim of 3 pixels is
        // left on each side, where the frame's background shows.
        frame->setFixedSize(kSampleSize + 6, kSampleSize + 6);
        frame->SetBackground(palette().color(QPalette::Button));
        auto* sample = NewCanvas(frame, "roomDrawStyle", QSize(kSampleSize, kSampleSize));
        sample->setObjectName(QString("roomDrawStyle_%1").arg(i));
        sample->move(3, 3);
        // A click on the sample is a click on its frame.
        sample->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The pointer and the index are captured by value because the lambda is called again long
        // after this pass of the loop. The solid pattern gets white for both colours, the others
        // white and black.
        auto draw = [sample, i] {
            RoomColors colors = i == kSolidPattern ? RoomColors{0xFFFFFF, 0xFFFFFF} : RoomColors{0xFFFFFF, 0};
            DrawStyleSwatch(sample->Canvas(), colors, FillOfPattern(static_cast<int16_t>(i)), 1);
        };
        draw();
        // The connection covers later resizes only, which is why draw is also called once
        // directly. With the sample as context object, the connection ends when the sample is
        // destroyed.
        connect(sample, &platform::CanvasWidget::Resized, sample, draw);
        styleFrames_[static_cast<std::size_t>(i)] = frame;
        styleSamples_[static_cast<std::size_t>(i)] = sample;
        row->addWidget(frame);
    }
    row->addStretch(1);
    return box;
}

QWidget* HeyaZokuseiDlg::BuildColorPalette(QWidget* parent) {
    auto* box = new QGroupBox("描画ｽﾀｲﾙ色", parent);
    auto* layout = new QHBoxLayout(box);
    auto* options = new QVBoxLayout;
    const char* const captions[3] = {"カラー", "黒", "白"};
    for (int i = 0; i < 3; ++i) {
        // Radio buttons with the same parent exclude each other, so these three form one group,
        // apart from the name-display buttons, which sit in a box of their own.
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), box);
        o->setObjectName(QString("Option1_%1").arg(i));
        colorOptions_[static_cast<std::size_t>(i)] = o;
        options->addWidget(o);
    }
    layout->addLayout(options);
    auto* cells = new QWidget(box);
    // Wide enough for eleven columns: the last one starts at 200 and ends at 221 of the 222
    // pixels. With three rows that is room for 33 cells; a larger kRoomColorCount would need a
    // wider container.
    cells->setFixedSize(11 * kCellStep + 2, kCellTop + 2 * kCellStep + kCellSize);
    for (int i = 0; i < kRoomColorCount; ++i) {
        auto* cell = new ClickFrame(cells);
        cell->setObjectName(QString("colorPalet_%1").arg(i));
        cell->setFrameShape(QFrame::Box);
        // Cells run down a column before moving right: cell 7 has column 7 / 3 = 2 and row 7 % 3 =
        // 1, so it lies at x 40, y 20. Taking 16 off kCellTop puts the first row at the
        // container's upper edge.
        cell->setGeometry((i / 3) * kCellStep, kCellTop - 16 + (i % 3) * kCellStep, kCellSize, kCellSize);
        colorCells_[static_cast<std::size_t>(i)] = cell;
    }
    layout->addWidget(cells);
    layout->addStretch(1);
    return box;
}

QWidget* HeyaZokuseiDlg::BuildAttributeTab() {
    auto* tab = new QWidget(tabs_);
    tab->setObjectName("Frame1_1");
    list1_ = new QListWidget(tab);
    list1_->setObjectName("List1");
    list1_->setFixedWidth(170);

    auto* right = new QVBoxLayout;
    right->addWidget(BuildStyleRow(tab));
    right->addWidget(BuildColorPalette(tab));

    auto* middle = new QHBoxLayout;
    auto* previewBox = new QGroupBox("プレビュー", tab);
    auto* previewLayout = new QVBoxLayout(previewBox);
    roomImage_ = NewCanvas(previewBox, "roomImage", QSize(100, 64));
    roomJyohoMei_ = new QLabel(previewBox);
    roomJyohoMei_->setObjectName("roomJyohoMei");
    roomJyohoMei_->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(roomImage_, 0, Qt::AlignHCenter);
    previewLayout->addWidget(roomJyohoMei_);
    middle->addWidget(previewBox);
    auto* nameBox = new QGroupBox("部屋名表示", tab);
    auto* nameLayout = new QVBoxLayout(nameBox);
    const char* const nameCaptions[4] = {"ｻｲｽﾞ表示なし", "帖数を表示", "ｻｲｽﾞのみ表示", "部屋名を非表示"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(nameCaptions[i]), nameBox);
        o->setObjectName(QString("roomMeiDsp_%1").arg(i));
        meiDsp_[static_cast<std::size_t>(i)] = o;
        nameLayout->addWidget(o);
    }
    middle->addWidget(nameBox);
    right->addLayout(middle);

    auto* lower = new QHBoxLayout;
    auto* combos = new QGridLayout;
    typeCmb_ = new QComboBox(tab);
    typeCmb_->setObjectName("TypeCmb");
    cmbCategory_ = new QComboBox(tab);
    cmbCategory_->setObjectName("cmbCategory");
    combos->addWidget(new QLabel("部屋タイプ", tab), 0, 0);
    combos->addWidget(typeCmb_, 0, 1);
    combos->addWidget(new QLabel("カテゴリー", tab), 1, 0);
    combos->addWidget(cmbCategory_, 1, 1);
    // The empty third row takes the spare height, which keeps both combo boxes together at the
    // top.
    combos->setRowStretch(2, 1);
    lower->addLayout(combos, 1);
    auto* textureBox = new QGroupBox("床テクスチャ", tab);
    auto* textureLayout = new QGridLayout(textureBox);
    lblTexture_ = new QLabel(textureBox);
    lblTexture_->setObjectName("lblTexture");
    picTexture_ = NewCanvas(textureBox, "picTexture", QSize(kTextureBox, kTextureBox));
    cmdTexture_ = new QPushButton("参照", textureBox);
    cmdTexture_->setObjectName("cmdTexture");
    cmdTexture_->setAutoDefault(false);
    textureLayout->addWidget(lblTexture_, 0, 0, 1, 2);
    textureLayout->addWidget(picTexture_, 1, 0);
    textureLayout->addWidget(cmdTexture_, 1, 1, Qt::AlignBottom);
    lower->addWidget(textureBox);
    right->addLayout(lower);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(list1_);
    layout->addLayout(right, 1);
    return tab;
}

QWidget* HeyaZokuseiDlg::BuildListTab() {
    auto* tab = new QWidget(tabs_);
    tab->setObjectName("Frame1_2");
    grid_ = new QTableView(tab);
    grid_->setObjectName("DBGrid2");
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once, so code that acts on the selection must be ready for
    // more than one.
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->horizontalHeader()->setDefaultSectionSize(56);
    auto* side = new QVBoxLayout;
    const char* const captions[2] = {"追加(&N)", "削除(&D)"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), tab);
        b->setObjectName(QString("Command2_%1").arg(i));
        b->setAutoDefault(false);
        command2_[static_cast<std::size_t>(i)] = b;
        side->addWidget(b);
    }
    side->addStretch(1);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);
    return tab;
}

QWidget* HeyaZokuseiDlg::BuildTypeTab() {
    auto* tab = new QWidget(tabs_);
    tab->setObjectName("Frame1_3");
    dbList1_ = new QListWidget(tab);
    dbList1_->setObjectName("DBList1");
    dbList1_->setFixedWidth(170);
    typeName_ = new QLineEdit(tab);
    typeName_->setObjectName("TypeName");
    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel("部屋タイプ", tab));
    fields->addWidget(typeName_);
    struct Check {
        int index;
        const char* caption;
        bool shown;
    };
    // The index is both the slot in checkFlags_ and the number in the object name. This page fills
    // slots 3 to 8 and does not touch 0 to 2.
    static constexpr Check kChecks[] = {{3, "床なし", false}, {4, "天井なし", false}, {5, "壁なし", true},
                                        {6, "床面積", true},  {7, "建築面積", true},  {8, "施工面積", true}};
    for (const Check& c : kChecks) {
        auto* box = new QCheckBox(QString::fromUtf8(c.caption), tab);
        box->setObjectName(QString("CheckFlag_%1").arg(c.index));
        // A child that is hidden explicitly stays hidden when its page is shown. Boxes 3 and 4
        // therefore hold a state without appearing.
        box->setVisible(c.shown);
        checkFlags_[static_cast<std::size_t>(c.index)] = box;
        fields->addWidget(box);
    }
    fields->addStretch(1);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(dbList1_);
    layout->addLayout(fields, 1);
    return tab;
}

}  // namespace rooms
