/*
 * Lets the user pick a texture from a tree and hands back its path below the texture root. The
 * constructor fills the tree from ReadTextureTree and marks each item as folder or picture;
 * SetInitName walks the tree to the current name; NodeChosen turns a selected picture into a path,
 * resolves it under root_ and shows it. The tree's selection is the state that counts: GetFileName
 * builds its answer from it, not from the name box. ChooseTexture runs these steps in order.
 */
#include "elements/placed_parts/forms/texture_select_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/app.h"
#include "model/ini_helpers.h"
#include "platform/capped_image.h"
#include "platform/paths.h"

namespace fixtures {
namespace {

// The item data role that holds whether a node is a folder; IsFolder reads it back.
constexpr int kIsFolderRole = Qt::UserRole;
constexpr int kPreviewSide = 160;

QString FromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Recurses to the depth of the nodes. Passing the parent to the item's constructor both attaches
// the item and gives the parent ownership.
void AddChildren(QTreeWidgetItem* parent, const std::vector<TextureNode>& nodes) {
    for (const TextureNode& n : nodes) {
        auto* item = new QTreeWidgetItem(parent, {FromUtf8(n.text)});
        item->setData(0, kIsFolderRole, n.folder);
        AddChildren(item, n.children);
    }
}

bool IsFolder(const QTreeWidgetItem* item) {
    return item->data(0, kIsFolderRole).toBool();
}

// Climbs from the item to its root and puts each name in front: "c.jpg", then "b\c.jpg", then
// "a\b\c.jpg".
std::string FullPathOf(const QTreeWidgetItem* item) {
    std::string path;
    for (const QTreeWidgetItem* at = item; at != nullptr; at = at->parent())
        path = at->text(0).toStdString() + (path.empty() ? "" : "\\" + path);
    return path;
}

}  // namespace

TextureSelectForm::TextureSelectForm(const std::vector<std::string>& folderEntries,
                                     std::filesystem::path textureRoot, QWidget* parent)
    : QDialog(parent), root_(std::move(textureRoot)) {
    setWindowTitle(QStringLiteral("ﾃｸｽﾁｬﾌﾞﾗｳｻﾞ"));
    auto* grid = new QGridLayout(this);
    nameBox_ = new QComboBox(this);
    nameBox_->setObjectName("Combo1");
    // setEditText works on an editable box only; text typed here does not change what GetFileName
    // returns.
    nameBox_->setEditable(true);
    grid->addWidget(nameBox_, 0, 0, 1, 2);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setMinimumSize(220, 300);
    grid->addWidget(tree_, 1, 0);
    auto* right = new QVBoxLayout;
    displayName_ = new QPlainTextEdit(this);
    displayName_->setObjectName("Text1");
    displayName_->setReadOnly(true);
    displayName_->setFixedSize(kPreviewSide, 48);
    right->addWidget(displayName_);
    preview_ = new QLabel(this);
    preview_->setObjectName("Picture1");
    preview_->setFrameShape(QFrame::Box);
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    // Stretches any picture to the square label, without keeping its proportions.
    preview_->setScaledContents(true);
    right->addWidget(preview_);
    right->addStretch(1);
    okButton_ = new QPushButton(QStringLiteral("ＯＫ"), this);
    okButton_->setObjectName("cmdOK");
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    grid->addLayout(right, 1, 1);
    // The hint comes from the layout, so the size can be fixed only after all widgets are in it.
    setFixedSize(sizeHint());

    okButton_->setEnabled(false);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // itemClicked covers the mouse and currentItemChanged the keyboard. One click may run
    // NodeChosen twice, each time on the selection of that moment.
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { NodeChosen(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { NodeChosen(); });
    InitTreeView(ReadTextureTree(folderEntries, root_));
}

void TextureSelectForm::InitTreeView(const std::vector<TextureNode>& roots) {
    tree_->clear();
    for (const TextureNode& n : roots) {
        auto* item = new QTreeWidgetItem(tree_, {FromUtf8(n.text)});
        // Top-level nodes count as folders whatever their own flag says, so NodeChosen does not
        // try to load one as a picture.
        item->setData(0, kIsFolderRole, true);
        AddChildren(item, n.children);
    }
}

void TextureSelectForm::SetInitName(const std::string& name) {
    nameBox_->setEditText(FromUtf8(name));
    const std::vector<std::string> keys = TextureNameKeys(name);
    QTreeWidgetItem* parent = nullptr;
    // Each key is looked up one level deeper. With two keys, k = 0 searches the top-level items
    // and opens the match, and k = 1 searches that match's children and selects the one found.
    for (size_t k = 0; k < keys.size(); ++k) {
        const int count = parent != nullptr ? parent->childCount() : tree_->topLevelItemCount();
        QTreeWidgetItem* match = nullptr;
        for (int i = 0; i < count && match == nullptr; ++i) {
            QTreeWidgetItem* node = parent != nullptr ? parent->child(i) : tree_->topLevelItem(i);
            if (TextureNameKey(node->text(0).toStdString()) == keys[k]) match = node;
        }
        // The folders opened so far stay open, and the selection is left as it was.
        if (match == nullptr) break;
        tree_->scrollToItem(match);
        if (k + 1 < keys.size()) {
            match->setExpanded(true);
            parent = match;
        } else {
            tree_->setCurrentItem(match);
            // setCurrentItem signals only a change, so this call covers a node that was current
            // already.
            NodeChosen();
        }
    }
    okButton_->setEnabled(!tree_->selectedItems().isEmpty());
    tree_->viewport()->update();
}

std::string TextureSelectForm::GetFileName() const {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    return selected.isEmpty() ? std::string() : FullPathOf(selected.front());
}

void TextureSelectForm::NodeChosen() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty() || IsFolder(selected.front())) return;
    const std::string path = FullPathOf(selected.front());
    nameBox_->setEditText(FromUtf8(path));
    // A path that does not resolve under root_ is treated like a picture that cannot be read: OK
    // is switched off.
    const std::optional<std::filesystem::path> file = platform::ResolveUnder(root_, path);
    const std::optional<QImage> picture = file ? platform::ReadCappedImage(*file) : std::nullopt;
    if (!picture) {
        okButton_->setEnabled(false);
        return;
    }
    preview_->setPixmap(QPixmap::fromImage(*picture));
    displayName_->setPlainText(FromUtf8(TextureDisplayName(*file)));
    okButton_->setEnabled(true);
}

std::optional<std::string> ChooseTexture(QWidget* owner, const model::App& app, const std::string& initial) {
    TextureSelectForm dialog(model::GetTextureFolders(app), app.textFolder, owner);
    dialog.SetInitName(initial);
    dialog.exec();
    // Cancel and closing the window leave ok_ false, so both end here.
    if (!dialog.OK()) return std::nullopt;
    return dialog.GetFileName();
}

}  // namespace fixtures
