#pragma once
// The texture browser: a modal dialog with the texture folders as a tree of folders and pictures, a
// preview with the texture's display name, and the chosen picture's path relative to the texture root.
// The caller sets the current name, shows it, and reads the name when OK is true.
#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "elements/placed_parts/texture_tree.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace model {
struct App;
}

namespace fixtures {

class TextureSelectForm : public QDialog {
    Q_OBJECT

  public:
    // folderEntries: the [TextureFolder] entries; textureRoot: the folder they lie in. The tree is read
    // now, afresh for every dialog.
    TextureSelectForm(const std::vector<std::string>& folderEntries, std::filesystem::path textureRoot,
                      QWidget* parent = nullptr);

    // Shows the name and selects the node it designates: folder by folder, each level's first node
    // whose name up to its first dot matches, without regard to ASCII case; a name ending in "\"
    // opens its folder and selects nothing.
    void SetInitName(const std::string& name);
    bool OK() const { return ok_; }
    // The selected node's path from its root, joined by "\".
    std::string GetFileName() const;

    QTreeWidget* Tree() const { return tree_; }
    QPushButton* OkButton() const { return okButton_; }
    QComboBox* NameBox() const { return nameBox_; }
    QPlainTextEdit* DisplayName() const { return displayName_; }
    QLabel* Preview() const { return preview_; }

  private:
    void InitTreeView(const std::vector<TextureNode>& roots);
    void NodeChosen();

    std::filesystem::path root_;
    bool ok_ = false;
    QComboBox* nameBox_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QPlainTextEdit* displayName_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// The browser over the run's texture folders, opened on `initial`: the chosen name, none when cancelled.
std::optional<std::string> ChooseTexture(QWidget* owner, const model::App& app, const std::string& initial);

}  // namespace fixtures
