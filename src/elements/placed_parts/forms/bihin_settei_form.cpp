/*
 * Shows the pattern library as a tree of kinds and their files, with a preview, and lets the user
 * add, edit, rename and delete patterns. Tree nodes carry the kind's index and the file name, from
 * which each file's path is built, so the shown text can differ from the name on disk. Previews
 * are drawn from a scratch plan apart from the open one. Editing is left to a function handed in,
 * after which the tree is refilled if needed and the node shown again. The filling_ flag keeps the
 * program's own changes to the tree from counting as renames.
 */
#include "elements/placed_parts/forms/bihin_settei_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "elements/placed_parts/bihin_categories.h"
#include "elements/placed_parts/forms/bihin_palette_state.h"
#include "model/file_utils.h"
#include "model/geometry/geometry_boxes.h"
#include "model/pen_stack.h"
#include "model/sheet_layer_slots.h"
#include "platform/canvas_painter.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"
#include "sheet/engine/sheet_text_file.h"

namespace fixtures {
namespace {

namespace fs = std::filesystem;

// The window's image list; a kind whose Icon is none of these keys shows the picture of "kSonota".
struct TreeImage {
    std::string_view key;
    QColor colour;
};
const std::array<TreeImage, 14> kBihinTreeImages = {{{"kKitchenI", QColor(200, 120, 40)},
                                                     {"kKitchenL", QColor(200, 160, 40)},
                                                     {"kToilet", QColor(60, 140, 200)},
                                                     {"kBath", QColor(40, 100, 200)},
                                                     {"kSenmen", QColor(60, 180, 200)},
                                                     {"kSentakuki", QColor(120, 120, 200)},
                                                     {"kSyunou", QColor(150, 110, 70)},
                                                     {"kKagu", QColor(170, 90, 50)},
                                                     {"kKaden", QColor(90, 90, 90)},
                                                     {"kKigou", QColor(0, 0, 0)},
                                                     {"kHannyou", QColor(60, 150, 60)},
                                                     {"kSonota", QColor(150, 150, 150)},
                                                     {"Select", QColor(230, 200, 0)},
                                                     {"lt", QColor(230, 100, 100)}}};

constexpr std::string_view kPatternExtension = ".jxp";
constexpr std::string_view kNewPatternName = "新規.jxp";
// Set on kind nodes and pattern nodes alike, so KindOf works on either without looking at the
// parent.
constexpr int kKindRole = Qt::UserRole;
constexpr int kFileRole = Qt::UserRole + 1;  // a pattern's file name
constexpr int kTextRole = Qt::UserRole + 2;  // a pattern's text before an edit
// The preview box, pixels, with its border of 2 each side.
const QSize kBihinSetteiPreviewBox(220, 220);
constexpr int kPreviewBorder = 2;

constexpr std::string_view kOtherImage = "kSonota";

QIcon TreeIcon(std::string_view key) {
    const auto listed = [](std::string_view k) {
        return std::find_if(kBihinTreeImages.begin(), kBihinTreeImages.end(),
                            [k](const TreeImage& image) { return image.key == k; });
    };
    auto image = listed(key);
    // The fallback key is in the table itself, so the second search finds an entry and the access
    // below is valid.
    if (image == kBihinTreeImages.end()) image = listed(kOtherImage);
    QPixmap pixmap(16, 16);
    pixmap.fill(image->colour);
    return QIcon(pixmap);
}

std::string Lower(std::string text) {
    // Taking an unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it is not defined for.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Ignores case, so "a.JXP" counts. The length is tested first because the subtraction would wrap
// round for a name shorter than four characters.
bool EndsWithPatternExtension(const std::string& name) {
    const std::string lower = Lower(name);
    return lower.size() >= kPatternExtension.size() &&
           lower.compare(lower.size() - kPatternExtension.size(), kPatternExtension.size(),
                         kPatternExtension) == 0;
}

int32_t Scaled(int32_t v, double factor) {
    // Rounds to the nearest whole number, halves away from zero: 3 at 0.5 gives 2 and -3 gives -2.
    return static_cast<int32_t>(std::lround(v * factor));
}

// The scratch sheet tables a preview is drawn from and what drawing them needs.
struct PreviewTables {
    // The plan and the company function are declared ahead of the text codes because those are
    // built from them, and members are built in order of declaration.
    model::Plan plan;
    sheet::CompanyInfoFunction company{[](int16_t) { return platform::Result<std::string>(std::string()); }};
    sheet::SheetTextCodes codes{plan, company};
    sheet::FigureSettings figures;
    sheet::NoFigureSource figureSource;
    model::PenStack pens;
};

}  // namespace

// Scales the layer's lines, polygons and images in place, skipping deleted entries and leaving
// other kinds of entry as they are. Running it twice applies the factor twice. The layer that was
// current before is current again at the end.
void ScalePatternLayer(model::SheetStore& store, model::SheetLayerIndex layer, double factor) {
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
    for (const model::SheetOp& e : sheet::SheetLayerEntries(sheet::SheetLayerAt(store, layer))) {
        if (e.IsDeleted()) continue;
        if (e.OpCode == model::SheetOpLine) {
            if (model::SheetLine* l = sheet::SheetRecordAt(store.SheetLines, e.EntityIndex)) {
                l->P1 = {Scaled(l->P1.x, factor), Scaled(l->P1.y, factor)};
                l->P2 = {Scaled(l->P2.x, factor), Scaled(l->P2.y, factor)};
            }
        } else if (e.OpCode == model::SheetOpPolygon) {
            if (model::SheetPolygon* p = sheet::SheetRecordAt(store.SheetPolygons, e.EntityIndex)) {
                // The stored count is held between 0 and the size of the array: -1 scales no
                // points, and a count that is too large stops at the last one.
                const size_t n =
                    std::min(static_cast<size_t>(std::max<int16_t>(p->PointCount, 0)), p->Points.size());
                for (size_t i = 0; i < n; ++i)
                    p->Points[i] = {Scaled(p->Points[i].x, factor), Scaled(p->Points[i].y, factor)};
            }
        } else if (e.OpCode == model::SheetOpImage) {
            if (model::SheetImage* m = sheet::SheetRecordAt(store.SheetImages, e.EntityIndex)) {
                m->Pos = {Scaled(m->Pos.x, factor), Scaled(m->Pos.y, factor)};
                m->Width = Scaled(m->Width, factor);
                m->Height = Scaled(m->Height, factor);
            }
        }
    }
    model::SetCurSheetLayer(store, previous);
}

// Loads a pattern into a temporary layer of a scratch plan, scales it, measures it and draws it
// centred. The picture stays null when the file does not load or the layer has no usable extent.
BihinPatternPreview DrawBihinPattern(const fs::path& file, QSize box, const model::App& app) {
    BihinPatternPreview out;
    auto tables = std::make_unique<PreviewTables>();
    model::SheetStore& store = tables->plan.sheet;
    const model::SheetLayerIndex layer = model::NewTempSheetLayer(store);
    sheet::PartSettings part;
    if (!sheet::LoadSheetFile(store, file, layer, sheet::PictureFoldersOf(app), part)) {
        model::ReleaseSheetLayer(store, layer);
        return out;
    }
    // Has to come before the extent is measured, so that the reported width and depth and the
    // scale are in the scaled units.
    ScalePatternLayer(store, layer, kBihinPatternToMm);
    sheet::ShowSheetLayer(store, layer);
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(store, layer);
    model::BoundingBox extent = model::InitBoundingBox();
    sheet::GetSheetLayerExtent(store, layer, extent);
    // A maximum below its minimum means nothing widened the box, so no scale is asked for and
    // nothing is drawn.
    const std::optional<double> s =
        extent.max.x >= extent.min.x && extent.max.y >= extent.min.y
            ? BihinPreviewScale(box.width(), box.height(), extent.max.x - extent.min.x,
                                extent.max.y - extent.min.y)
            : std::nullopt;
    if (s) {
        out.width = extent.max.x - extent.min.x;
        out.depth = extent.max.y - extent.min.y;
        out.scale = *s;
        const QSize inner(box.width() - 2 * kPreviewBorder, box.height() - 2 * kPreviewBorder);
        // The scale is in drawing units per pixel: a box of 220 has 216 inside its borders and at
        // scale 10 shows 2160 units.
        const double sw = inner.width() * *s;
        const double sh = inner.height() * *s;
        // Half the spare room goes before the drawing. With 2160 visible, a width of 1000 and a
        // minimum x of 100, the spare is 1160 and left is 100 - 580 = -480; the right edge is then
        // 1680, again 580 beyond the drawing.
        const double left = extent.min.x - std::floor(std::lround(sw - out.width) / 2.0);
        const double top = extent.min.y - std::floor(std::lround(sh - out.depth) / 2.0);
        platform::ImageCanvas canvas(inner, platform::Rgb(0xC0, 0xC0, 0xC0));
        canvas.SetBorderStyle(platform::BorderStyle::None);
        canvas.Cls();
        canvas.Scale(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + sw),
                     static_cast<float>(top + sh));
        const sheet::SheetRenderContext context{tables->plan,
                                                tables->codes,
                                                tables->company,
                                                tables->figures,
                                                tables->figureSource,
                                                tables->pens,
                                                sheet::SheetRenderOptions{sheet::PictureFoldersOf(app)}};
        // What was drawn before a failure is shown as it stands.
        static_cast<void>(sheet::DrawSheetLayer(canvas, context, layer));
        // A deep copy, because the canvas ends with this block while the picture is returned.
        out.picture = canvas.Image().copy();
    }
    // The former layer is made current before the temporary one is released, so the store is not
    // left pointing at a released layer.
    model::SetCurSheetLayer(store, previous);
    model::ReleaseSheetLayer(store, layer);
    return out;
}

BihinSetteiForm::BihinSetteiForm(model::Plan& plan, const model::App& app, const BihinPatternEditor& editor,
                                 QWidget* parent)
    : QDialog(parent), plan_(plan), app_(app), editor_(editor) {
    setObjectName("BihinSetteiForm");
    setWindowTitle("備品設定");
    setModal(true);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    // A second click on a selected node or the edit key starts a rename, but only on nodes flagged
    // editable, which FillPatternTree does for patterns alone.
    tree_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tree_->setFixedSize(220, 300);
    preview_ = new QLabel(this);
    preview_->setObjectName("Picture1");
    preview_->setFixedSize(kBihinSetteiPreviewBox);
    preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame is as wide as the border DrawBihinPattern subtracts, so the picture fits inside it
    // exactly.
    preview_->setLineWidth(kPreviewBorder);
    preview_->setAutoFillBackground(true);
    QPalette grey = preview_->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    preview_->setPalette(grey);
    auto value = [this](const char* name) {
        auto* label = new QLabel("0", this);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(70);
        return label;
    };
    width_ = value("lblWidth");
    depth_ = value("lblDepth");
    auto button = [this](const char* text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Buttons in a QDialog are otherwise automatic defaults, and Enter could press one of
        // them.
        b->setAutoDefault(false);
        return b;
    };
    new_ = button("新規登録", "cmdNew");
    edit_ = button("パターン編集", "cmdEdit");
    delete_ = button("削除", "cmdDelete");
    close_ = button("閉じる", "cmdClose");

    auto* values = new QHBoxLayout;
    values->addWidget(new QLabel("横", this));
    values->addWidget(width_);
    values->addWidget(new QLabel("縦", this));
    values->addWidget(depth_);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_);
    right->addLayout(values);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(tree_);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {new_, edit_, delete_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { NodeClick(node); });
    // itemChanged is raised for changes made by the program as well as by the user; Renamed tells
    // them apart by filling_.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node) { Renamed(node); });
    connect(new_, &QPushButton::clicked, this, [this] { NewPattern(); });
    connect(edit_, &QPushButton::clicked, this, [this] { EditPattern(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeletePattern(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    edit_->setEnabled(false);
    delete_->setEnabled(false);
    const model::BihinKindTables& kinds = plan_.bihinKinds;
    if (kinds.BihinKindCount > 0) FillPatternTree(kinds.BihinKinds[0].Name);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The window takes its final size first, since the centring reads its width and height.
        adjustSize();
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

BihinSetteiForm::~BihinSetteiForm() = default;

// A null node gives -1, which KindFolder answers with an empty path.
int BihinSetteiForm::KindOf(const QTreeWidgetItem* node) const {
    if (node == nullptr) return -1;
    return node->data(0, kKindRole).toInt();
}

fs::path BihinSetteiForm::KindFolder(int kind) const {
    const model::BihinKindTables& kinds = plan_.bihinKinds;
    // The index is checked against the stated count and against the table's real size. Callers
    // take the empty path as "no such kind".
    if (kind < 0 || kind >= kinds.BihinKindCount || static_cast<size_t>(kind) >= kinds.BihinKinds.size())
        return {};
    return BihinKindFolder(app_.dataFolder, kinds.BihinKinds[static_cast<size_t>(kind)].Folder);
}

// Needs a pattern node, not null. The path comes from the stored file name rather than the text,
// which usually lacks the extension and during a rename is already the new one.
fs::path BihinSetteiForm::PatternFile(const QTreeWidgetItem* node) const {
    return KindFolder(KindOf(node)) / node->data(0, kFileRole).toString().toStdString();
}

// Rebuilds the whole tree and selects the node whose path equals the argument, either a kind's
// name or "kind\pattern". Node pointers from before the call are invalid afterwards. If nothing
// matches, no node is selected.
void BihinSetteiForm::FillPatternTree(const std::string& select) {
    // Setting texts and data below raises itemChanged; without the flag Renamed would take these
    // for edits by the user.
    filling_ = true;
    tree_->hide();
    tree_->clear();
    const model::BihinKindTables& kinds = plan_.bihinKinds;
    std::vector<std::string> keys;
    for (int16_t i = 0; i < kinds.BihinKindCount && static_cast<size_t>(i) < kinds.BihinKinds.size(); ++i) {
        const model::BihinKind& kind = kinds.BihinKinds[static_cast<size_t>(i)];
        const QIcon icon = TreeIcon(kind.Icon);
        // The node's key is its icon: a kind whose key is taken has no node.
        if (std::find(keys.begin(), keys.end(), kind.Icon) != keys.end()) continue;
        keys.push_back(kind.Icon);
        auto* node = new QTreeWidgetItem(tree_, {QString::fromStdString(kind.Name)});
        node->setIcon(0, icon);
        node->setData(0, kKindRole, i);
        std::vector<std::string> names;
        // With the error code, a folder that cannot be opened yields no entries instead of
        // throwing, and the kind is shown without patterns.
        std::error_code ec;
        const fs::path folder = KindFolder(i);
        if (!folder.empty())
            for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
                const std::string name = e.path().filename().string();
                if (e.is_regular_file(ec) && EndsWithPatternExtension(name)) names.push_back(name);
            }
        // Directory iteration gives no fixed order, so the names are sorted; the comparison goes
        // by bytes, which puts "B" before "a".
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const QString text = QString::fromStdString(model::PathWithoutExtension(name));
            auto* pattern = new QTreeWidgetItem(node, {text});
            pattern->setIcon(0, icon);
            pattern->setData(0, kKindRole, i);
            // The full name is kept because the text drops the extension, whose letter case may
            // differ from file to file.
            pattern->setData(0, kFileRole, QString::fromStdString(name));
            // The text to go back to when a rename is refused.
            pattern->setData(0, kTextRole, text);
            pattern->setFlags(pattern->flags() | Qt::ItemIsEditable);
        }
        node->setExpanded(true);
    }
    // Selecting raises no click: the buttons keep their state.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        QTreeWidgetItem* node = *it;
        // A pattern "a" under kind "K" is compared as "K\a", a kind itself as "K".
        const std::string path = node->parent() == nullptr ? node->text(0).toStdString()
                                                           : node->parent()->text(0).toStdString() + "\\" +
                                                                 node->text(0).toStdString();
        if (path == select) tree_->setCurrentItem(node);
    }
    tree_->show();
    filling_ = false;
}

void BihinSetteiForm::ClearPreview() {
    preview_->clear();
    width_->setText("0");
    depth_->setText("0");
}

// Previews a pattern named as "kind\file", where the kind is its displayed name and the file
// includes its extension. Without a separator or a known kind, the preview stays cleared and the
// sizes stay 0.
void BihinSetteiForm::ShowBihin(const std::string& path) {
    ClearPreview();
    const size_t cut = path.find('\\');
    if (cut == std::string::npos) return;
    const std::string kindName = path.substr(0, cut);
    const std::string file = path.substr(cut + 1);
    const model::BihinKindTables& kinds = plan_.bihinKinds;
    int kind = -1;
    for (int16_t i = 0; i < kinds.BihinKindCount && static_cast<size_t>(i) < kinds.BihinKinds.size(); ++i)
        if (kinds.BihinKinds[static_cast<size_t>(i)].Name == kindName) {
            kind = i;
            break;
        }
    // An unknown name leaves the kind at -1, for which the folder is empty.
    const fs::path folder = KindFolder(kind);
    if (folder.empty()) return;
    const BihinPatternPreview shown = DrawBihinPattern(folder / file, preview_->size(), app_);
    if (!shown.picture.isNull()) preview_->setPixmap(QPixmap::fromImage(shown.picture));
    width_->setText(QString::number(shown.width));
    depth_->setText(QString::number(shown.depth));
}

// Sets the buttons and the preview for the node. A kind allows only a new pattern; a pattern can
// also be edited or deleted. Other methods call this after changing the selection, because
// selecting from code raises no click.
void BihinSetteiForm::NodeClick(QTreeWidgetItem* node) {
    if (node == nullptr) return;
    if (node->parent() == nullptr) {
        new_->setEnabled(true);
        delete_->setEnabled(false);
        edit_->setEnabled(false);
        ClearPreview();
        return;
    }
    delete_->setEnabled(true);
    edit_->setEnabled(true);
    // The node's own file, which a rename to a name ending in ".jxp" keeps as its text.
    ClearPreview();
    const fs::path file = PatternFile(node);
    const BihinPatternPreview shown = DrawBihinPattern(file, preview_->size(), app_);
    // A file that gives no picture leaves the label cleared, so the previous pattern's picture
    // cannot remain.
    if (!shown.picture.isNull()) preview_->setPixmap(QPixmap::fromImage(shown.picture));
    width_->setText(QString::number(shown.width));
    depth_->setText(QString::number(shown.depth));
}

// Removes the kBihinZuLayer sheet layer from the open plan if it is there. It runs before and
// after each edit, so an edit starts without an earlier layer and leaves none behind.
void BihinSetteiForm::ReleaseBihinZu() {
    const model::SheetLayerIndex left = model::FindSheetLayer(plan_.sheet, kBihinZuLayer);
    if (left != model::kNoSheetLayer) model::ReleaseSheetLayer(plan_.sheet, left);
}

// Turns a saved file's path into the form FillPatternTree selects by. With a kind named "B" whose
// folder is "A", the path "data/A/x.jxp" becomes "B\x". If no kind in the tree has that folder,
// the folder's own name is used.
std::string BihinSetteiForm::TreePathOf(const std::string& saved) const {
    const fs::path path(saved);
    const std::string folder = path.parent_path().filename().string();
    const std::string name = path.stem().string();
    const model::BihinKindTables& kinds = plan_.bihinKinds;
    // The first kind in the tree that lists the folder.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        if ((*it)->parent() != nullptr) continue;
        const int kind = KindOf(*it);
        // The index needs no check here: kind nodes get theirs from the bounded loop in
        // FillPatternTree.
        if (kinds.BihinKinds[static_cast<size_t>(kind)].Folder == folder)
            return (*it)->text(0).toStdString() + "\\" + name;
    }
    return folder + "\\" + name;
}

// Works from a kind or from one of its patterns, as both carry the kind's index. Without a
// selected node, an edit function or a folder it does nothing.
void BihinSetteiForm::NewPattern() {
    QTreeWidgetItem* node = tree_->currentItem();
    if (node == nullptr || !editor_.edit) return;
    const fs::path folder = KindFolder(KindOf(node));
    if (folder.empty()) return;
    ReleaseBihinZu();
    const BihinPatternEdit done = editor_.edit(folder, std::string(kNewPatternName), true, this);
    if (done.ok && !done.fileName.empty()) {
        FillPatternTree(TreePathOf(done.fileName));
        // Refilling has deleted the node taken at the start, so the current one is fetched again;
        // it may be null, which NodeClick accepts.
        NodeClick(tree_->currentItem());
    }
    ReleaseBihinZu();
}

void BihinSetteiForm::EditPattern() {
    QTreeWidgetItem* node = tree_->currentItem();
    if (node == nullptr) return;
    // A kind has no file to edit, so the request only beeps.
    if (node->parent() == nullptr) {
        app_.prompt.Beep();
        return;
    }
    if (!editor_.edit) return;
    const std::string file = node->data(0, kFileRole).toString().toStdString();
    ReleaseBihinZu();
    const BihinPatternEdit done = editor_.edit(KindFolder(KindOf(node)), file, false, this);
    if (done.ok) {
        // The tree is refilled only when the pattern was saved under another name, letter case
        // aside. Under the same name the node is still valid, and clicking it again is enough to
        // redraw the preview.
        if (Lower(model::FileNameOfPath(done.fileName)) != Lower(file))
            FillPatternTree(TreePathOf(done.fileName));
        NodeClick(tree_->currentItem());
    }
    ReleaseBihinZu();
}

// Asks first, then removes the node and moves the selection to its kind before the file goes to
// the recycle bin.
void BihinSetteiForm::DeletePattern() {
    QTreeWidgetItem* node = tree_->currentItem();
    if (node == nullptr) return;
    if (node->parent() == nullptr) {
        app_.prompt.Beep();
        return;
    }
    if (app_.prompt.Message("「" + node->text(0).toStdString() + "」を削除します。",
                            platform::PromptIcon::Warning,
                            platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
        return;
    // The path and the parent are both read from the node, so they are taken before it is deleted.
    const fs::path file = PatternFile(node);
    QTreeWidgetItem* kind = node->parent();
    delete node;
    tree_->setCurrentItem(kind);
    // Selecting the kind raises no click, so the buttons and the preview are reset by hand.
    NodeClick(kind);
    // A deletion that does not happen leaves the file, listed again at the next filling.
    static_cast<void>(model::DeleteToRecycleBin(file.string()));
}

// Carries an edited node text over to the file on disk. The stored name and text change only after
// the rename succeeds; each refusal puts the old text back.
void BihinSetteiForm::Renamed(QTreeWidgetItem* node) {
    // Leaves out changes made under filling_, and kind nodes, which have no file of their own.
    if (filling_ || node == nullptr || node->parent() == nullptr) return;
    const QString was = node->data(0, kTextRole).toString();
    const std::string text = node->text(0).toStdString();
    if (node->text(0) == was) return;
    // Puts the old text back with filling_ set, as setText raises itemChanged and would lead into
    // this method again. The flag then returns to what it was.
    auto keep = [&] {
        const bool old = filling_;
        filling_ = true;
        node->setText(0, was);
        filling_ = old;
    };
    // A name holding a separator or naming a folder would move the file out of its kind's folder.
    if (!model::CheckFileNameChars(text, app_.prompt)) return keep();
    if (text.empty() || text == "." || text == "..") {
        app_.prompt.Message("ファイル名が不正です。\nファイル名を変更できませんでした。",
                            platform::PromptIcon::Error);
        return keep();
    }
    // The node still stores the old file name, so this is the path before the rename.
    const fs::path old = PatternFile(node);
    // Typing "b" gives "b.jxp", while "b.jxp" and "b.JXP" are used as typed.
    const std::string name = EndsWithPatternExtension(text) ? text : text + std::string(kPatternExtension);
    const fs::path renamed = old.parent_path() / name;
    // Names that differ only in letter case count as the same file: "A" typed for "a.jxp" restores
    // the old text without touching the disk.
    if (Lower(renamed.string()) == Lower(old.string())) return keep();
    std::error_code ec;
    // Tested beforehand because a filesystem rename can replace an existing file without asking.
    if (fs::exists(renamed, ec)) {
        app_.prompt.Message("このファイル名は既に存在します。別のファイル名を指定して下さい。",
                            platform::PromptIcon::Warning);
        return keep();
    }
    // Failures arrive in the error code instead of an exception, and the pattern then keeps its
    // old name.
    fs::rename(old, renamed, ec);
    if (ec) {
        app_.prompt.Message("ファイル名が不正です。\nファイル名を変更できませんでした。",
                            platform::PromptIcon::Error);
        return keep();
    }
    // setData raises itemChanged too, so the flag covers both updates.
    filling_ = true;
    node->setData(0, kFileRole, QString::fromStdString(name));
    // The accepted text becomes the one that a later refused rename goes back to.
    node->setData(0, kTextRole, node->text(0));
    filling_ = false;
}

}  // namespace fixtures
