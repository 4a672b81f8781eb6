/*
 * Runs a tool window that loads and saves 3-D model files and puts textures on the planes of the
 * scene. Load makes one table row for each colour of the imported model, ChooseRow gives a row its
 * file, and Apply puts these files on the imported planes, which find their row through
 * TextureIndex. Closing or destroying the window applies the rows too, through Unload. MakeBitmaps
 * and ReloadBitmaps do not use the rows: they work on the planes and the texture table of the
 * whole scene.
 */
#include "threed/scene_assembly/forms/debug_form.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/textures/texture_list.h"
#include "platform/number_text.h"
#include "threed/model/plane_builders.h"
#include "threed/model/plane_frames.h"

namespace threed {

// Shows the form's rows, the colour name in column 0 and the file in column 1. It refers to the
// form's vector and keeps no copy, so the form calls Refresh after each change to have the view
// read it again.
class ColourNameModel : public QAbstractTableModel {
  public:
    explicit ColourNameModel(const std::vector<std::array<std::string, 2>>& rows, QObject* parent)
        : QAbstractTableModel(parent), rows_(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        return QString::fromStdString(rows_[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())]);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, o, role);
        return section == 0 ? QString("アトリビュート") : QString("ファイル");
    }
    // A whole reset, since a load can change the number of rows as well as their texts.
    void Refresh() {
        beginResetModel();
        endResetModel();
    }

  private:
    const std::vector<std::array<std::string, 2>>& rows_;
};

namespace {

constexpr std::string_view kDebugOpenFilter = "３Ｄ (*.jx3)|*.jx3|3D Quarnel 16bit(*.3dq)|*.3dq";
// Only one of the two formats that can be opened is offered for saving.
constexpr std::string_view kDebugSaveFilter = "３Ｄ (*.jx3)|*.jx3";
// ScaleEdited writes this in place of a typed 0.
constexpr std::string_view kDebugNoScale = "無し";
constexpr int32_t kAppliedTexelSize = 327680;  // 10 mm
// The test bitmaps are drawn a unit per millimetre up to this side; larger faces are drawn smaller.
constexpr int kLargestBitmap = 1024;

// The name becomes the button's object name, by which Button finds it again. It has to match the
// strings the form passes to Button, or the lookup gives null.
struct DebugButtonRow {
    const char* name;
    const char* caption;
};
constexpr std::array<DebugButtonRow, 7> kDebugButtons{{{"Command3", "初期化"},
                                                       {"Command4", "ビットマップ作成"},
                                                       {"Command5", "ビットマップ読み直し"},
                                                       {"Command1", "保存"},
                                                       {"Command2_0", "読み込み"},
                                                       {"Command2_1", "追加読み込み"},
                                                       {"Command6", "適応"}}};

// Gives no value for text that is not a number or does not fit: 3.0e38 lies just below the largest
// float, about 3.4e38, so the cast cannot overflow.
std::optional<float> DebugScaleOf(const QString& text) {
    const std::optional<double> v = platform::WholeNumberText(text.toStdString());
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.0e38) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace

DebugForm::DebugForm(PartFiles files, Chooser choose, QWidget* parent)
    : QDialog(parent), files_(std::move(files)), choose_(std::move(choose)) {
    setWindowTitle("３次元");
    setObjectName("DebugForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    // The buttons are made before the layout and the connections, which both look them up by name.
    for (size_t i = 0; i < kDebugButtons.size(); ++i) {
        auto* b = new QPushButton(kDebugButtons[i].caption, this);
        b->setObjectName(kDebugButtons[i].name);
    }
    auto* scaleLabel = new QLabel("倍率", this);
    scaleLabel->setObjectName("Label1");
    scale_ = new QLineEdit("1", this);
    scale_->setObjectName("Text1");
    upDown_ = new QSpinBox(this);
    upDown_->setObjectName("UpDown1");
    upDown_->setValue(0);
    grid_ = new QTableView(this);
    grid_->setObjectName("TDBGrid1");
    model_ = new ColourNameModel(rows_, this);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setColumnWidth(0, 160);
    picture_ = new QLabel(this);
    picture_->setObjectName("Picture1");
    picture_->hide();  // the canvas of the test bitmaps is never seen
    grid->addWidget(Button("Command3"), 0, 0);
    grid->addWidget(Button("Command4"), 1, 0);
    grid->addWidget(Button("Command5"), 2, 0);
    grid->addWidget(Button("Command1"), 3, 0);
    grid->addWidget(scaleLabel, 0, 1);
    grid->addWidget(scale_, 0, 2);
    grid->addWidget(upDown_, 0, 3);
    grid->addWidget(Button("Command2_0"), 1, 1, 1, 3);
    grid->addWidget(Button("Command2_1"), 2, 1, 1, 3);
    grid->addWidget(grid_, 0, 4, 4, 1);
    grid->addWidget(Button("Command6"), 4, 4);
    grid->setColumnStretch(4, 1);
    // There is nothing to apply until Load has brought in a model with colours, and Load then
    // enables the button.
    Button("Command6")->setEnabled(false);
    connect(Button("Command3"), &QPushButton::clicked, this, [this] { files_.scene.Reset3DScene(); });
    connect(Button("Command4"), &QPushButton::clicked, this, [this] { MakeBitmaps(); });
    connect(Button("Command5"), &QPushButton::clicked, this, [this] { ReloadBitmaps(); });
    connect(Button("Command1"), &QPushButton::clicked, this, [this] { Save(); });
    connect(Button("Command2_0"), &QPushButton::clicked, this, [this] { Load(false); });
    connect(Button("Command2_1"), &QPushButton::clicked, this, [this] { Load(true); });
    connect(Button("Command6"), &QPushButton::clicked, this, [this] { Apply(); });
    connect(scale_, &QLineEdit::textChanged, this, [this](const QString& t) { ScaleEdited(t); });
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { ChooseRow(i.row()); });
    resize(631, 184);  // about 9465 × 2760 twips
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

DebugForm::~DebugForm() {
    Unload();
}

// The search goes by object name through the form's children and gives null if none matches.
QPushButton* DebugForm::Button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void DebugForm::closeEvent(QCloseEvent* event) {
    Unload();
    QDialog::closeEvent(event);
}

// Both closeEvent and the destructor come here, and the flag keeps the work to one time. Apply has
// to run before the rows are cleared, because it takes the files from them; without the rows each
// imported face would get the placeholder.
void DebugForm::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (files_.import.ModelColourCount > 0) Apply();
    rows_.clear();
    files_.import.ModelColourCount = 0;
}

// Only the exact text "0" is replaced. setText sends textChanged again, and that inner call sets
// the buttons for the new text, so the outer one just returns. Text that is neither a number nor
// 無し turns both load buttons off.
void DebugForm::ScaleEdited(const QString& text) {
    if (text == "0") {
        scale_->setText(
            QString::fromUtf8(kDebugNoScale.data(), static_cast<qsizetype>(kDebugNoScale.size())));
        return;
    }
    const bool usable =
        text == QString::fromUtf8(kDebugNoScale.data(), static_cast<qsizetype>(kDebugNoScale.size())) ||
        DebugScaleOf(text).has_value();
    Button("Command2_0")->setEnabled(usable);
    Button("Command2_1")->setEnabled(usable);
}

void DebugForm::Load(bool append) {
    const std::string file = files_.prompt.ChooseOpenFile("", "", kDebugOpenFilter);
    if (file.empty()) return;
    // The scene is emptied only once a file is chosen, so a cancelled dialog leaves it as it was.
    if (!append) files_.scene.Reset3DScene();
    // Not a number (無し among them) is 0, which the readers take as 1.
    float scale = DebugScaleOf(scale_->text()).value_or(0.0f);
    // The last three characters choose the reader, without the dot: "house.jx3" gives "jx3". A
    // shorter name is passed whole.
    const std::string ext = file.size() >= 3 ? file.substr(file.size() - 3) : file;
    platform::Discard(Load3DModelFile(files_, file, scale, ext, false), "the load shows its own failure");
    const ModelImport& import = files_.import;
    // The colour count decides here, not the result of the load. Without colours the table keeps
    // its rows.
    if (import.ModelColourCount <= 0) return;
    // Files chosen for an earlier model are dropped with the old rows; the new ones start with an
    // empty file column.
    rows_.assign(static_cast<size_t>(import.ModelColourCount), {});
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i] = {import.ModelColourNames[i], std::string()};
    grid_->setEnabled(true);
    model_->Refresh();
    Button("Command6")->setEnabled(true);
}

void DebugForm::Save() {
    platform::SaveChoice choice;
    choice.filter = kDebugSaveFilter;
    choice.askOverwrite = true;
    const std::string file = files_.prompt.ChooseSaveFile(choice);
    if (file.empty()) return;
    platform::Discard(Save3DModelFile(files_, file), "the save shows its own failure");
}

// The chooser starts from the file the row has now, and cancelling keeps that file. Nothing
// reaches the planes until Apply.
void DebugForm::ChooseRow(int row) {
    if (row < 0 || static_cast<size_t>(row) >= rows_.size() || !choose_) return;
    if (const std::optional<std::string> chosen = choose_(this, rows_[static_cast<size_t>(row)][1])) {
        rows_[static_cast<size_t>(row)][1] = *chosen;
        model_->Refresh();
    }
}

// Goes through the planes from the import's first one to the end of the scene and loads for each
// the file of its row.
void DebugForm::Apply() {
    Scene& scene = files_.scene;
    const std::string dummy = (files_.programFolder / "dummy1.bmp").string();
    // Records below the first model face head the renderer's lists: a part never read by jx3 starts there.
    for (int32_t i = std::max<int32_t>(files_.import.ImportPlaneBase, Scene::PlaneBase); i < scene.PlaneCount;
         ++i) {
        const int16_t t = scene.PlaneAt(i).TextureIndex;
        // The row of the plane's texture index; a face whose row there is not takes the placeholder.
        std::string name =
            t >= 0 && static_cast<size_t>(t) < rows_.size() ? rows_[static_cast<size_t>(t)][1] : "";
        // The name is empty both when the plane has no row and when no file was chosen for its
        // row.
        if (name.empty()) name = dummy;
        std::string folder;
        // Up to here TextureIndex was the number of a row; from here on it is what the texture
        // loader returned.
        scene.PlaneAt(i).TextureIndex = files_.textures.LoadTexture(name, folder);
        platform::Discard(SetPlaneTexelSize(scene, i, kAppliedTexelSize, kAppliedTexelSize),
                          "a texture size beyond 32 bits keeps the face's texels");
    }
}

// Gives each plane with an outline a bitmap of its own with that outline drawn on it. The bitmap
// is saved in the "test" folder under the plane's number, so plane 12 gets test12.bmp, and is then
// loaded back as the plane's texture. The texture table is cleared first, and the window is
// disabled while this runs.
void DebugForm::MakeBitmaps() {
    setEnabled(false);
    Scene& scene = files_.scene;
    model::ClearTextureTable(scene.plan().textures);
    const std::filesystem::path folder = files_.programFolder / "test";
    // With an error code the call does not throw. If the folder cannot be made, saving fails below
    // and the plane is passed over.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int32_t i = Scene::PlaneBase; i < scene.PlaneCount; ++i) {
        const TextureOutline outline = GetPlaneTextureOutline(scene, i);
        if (outline.points.empty()) continue;
        // The bounds start at the opposite extremes so that the first point sets all four. The
        // outline is not empty here, so they always end as real coordinates.
        int64_t minU = INT64_MAX, minV = INT64_MAX, maxU = INT64_MIN, maxV = INT64_MIN;
        for (const PlanePoint& q : outline.points) {
            minU = std::min<int64_t>(minU, q.u), maxU = std::max<int64_t>(maxU, q.u);
            minV = std::min<int64_t>(minV, q.v), maxV = std::max<int64_t>(maxV, q.v);
        }
        // Both ends count: u from -10 to 89 gives 89 + 10 + 1 = 100.
        const int64_t w = maxU - minU + 1;
        const int64_t h = maxV - minV + 1;
        // The longer side decides for both: 4096 by 1000 gives 0.25 and a bitmap of 1024 by 250,
        // while 800 by 600 stays at 1.
        const double fit =
            std::min(1.0, static_cast<double>(kLargestBitmap) / static_cast<double>(std::max(w, h)));
        // A very narrow face still needs one pixel: 100000 by 20 gives a fit of 0.01024, and 20
        // times that rounds to 0.
        QImage image(std::max(1, static_cast<int>(std::lround(w * fit))),
                     std::max(1, static_cast<int>(std::lround(h * fit))), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is shown and saved.
            QPainter p(&image);
            p.scale(fit, fit);
            // A pen of width 0 is one pixel wide at any scale, so the outline stays visible on a
            // bitmap that was made much smaller.
            p.setPen(QPen(Qt::black, 0));
            // Moving the points by the lowest u and v puts the outline into the corner of the
            // bitmap, whatever its place on the plane.
            QPolygonF outlinePolygon;
            for (const PlanePoint& q : outline.points)
                outlinePolygon << QPointF(static_cast<double>(q.u - minU), static_cast<double>(q.v - minV));
            p.drawPolygon(outlinePolygon);
        }
        picture_->setPixmap(QPixmap::fromImage(image));
        const std::filesystem::path file = folder / ("test" + std::to_string(i) + ".bmp");
        if (!image.save(QString::fromStdString(file.string()), "BMP")) continue;
        std::string none;
        scene.PlaneAt(i).TextureIndex = files_.textures.LoadTexture(file.string(), none);
        // The fit takes the size of the face, not the pixels of the bitmap, which may have been
        // made smaller. It works in 32 bits, so a larger face is left out.
        if (w <= INT32_MAX && h <= INT32_MAX)
            platform::Discard(FitPlaneTextureUV(scene, i, static_cast<int32_t>(w), static_cast<int32_t>(h)),
                              "a face too large to fit keeps its texels");
        // The offsets are the distance of the outline's origin from its lowest u and v: an originU
        // of 0 with a minU of -10 gives 10. They are held to 16 bits, so 40000 becomes 32767.
        Plane3& plane = scene.PlaneAt(i);
        plane.TextureOffsetU =
            static_cast<int16_t>(std::clamp<int64_t>(outline.originU - minU, INT16_MIN, INT16_MAX));
        plane.TextureOffsetV =
            static_cast<int16_t>(std::clamp<int64_t>(outline.originV - minV, INT16_MIN, INT16_MAX));
    }
    setEnabled(true);
}

// Clears each entry's Loaded mark before giving its file name to the loader again, so the entry no
// longer passes for loaded. The returned index is not used and the planes are not touched.
void DebugForm::ReloadBitmaps() {
    model::TextureTable& t = files_.scene.plan().textures;
    for (int16_t i = 0; i < t.TextureCount; ++i) {
        model::TextureEntry& e = t.TextureEntries[static_cast<size_t>(i)];
        e.Loaded = 0;
        std::string folder;
        files_.textures.LoadTexture(e.FileName, folder);
    }
}

}  // namespace threed
