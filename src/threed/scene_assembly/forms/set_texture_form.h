#pragma once
// "テクスチャ初期設定": the texture of every surface kind the window has a place for, tab by tab, with
// a picture and a name box per slot; a click chooses in the texture browser, a right press clears.
// OK gives the plan the names, writes them as the initial set of new plans and asks whether the faces'
// own textures go.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/plan.h"
#include "platform/prompt.h"
#include "threed/model/scene_store.h"
#include "threed/scene_assembly/initial_textures.h"

namespace threed {

// The texture browser opened on a name: the chosen name, none when cancelled.
using TextureChooser = std::function<std::optional<std::string>(QWidget* owner, const std::string& initial)>;

class TextureRemoveMsgForm : public QDialog {
    Q_OBJECT

  public:
    explicit TextureRemoveMsgForm(QWidget* parent = nullptr);
    // 2 はい with the box checked, 1 はい with it cleared, 0 いいえ, 3 ｷｬﾝｾﾙ.
    int16_t OK() const { return ok_; }
    QCheckBox* KeepFittingsBox() const { return keep_; }
    QPushButton* Button(TextureRemoveAnswer which) const;

  private:
    int16_t ok_ = 3;
    QCheckBox* keep_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

struct InitialTexturesPlace {
    model::Plan& plan;
    Scene* scene;  // the scene of the plan when one is made
    std::filesystem::path dataFolder;
    std::filesystem::path programFolder;
    platform::Prompt& prompt;
    TextureChooser choose;
};

class SetTextureForm : public QDialog {
    Q_OBJECT

  public:
    SetTextureForm(InitialTexturesPlace place, QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    QLabel* Picture(int16_t slot) const;
    QLineEdit* NameBox(int16_t slot) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct SlotView {
        QLabel* picture = nullptr;
        QLineEdit* name = nullptr;
    };
    QWidget* MakeTab(const InitialTextureTab& tab, int index);
    void Preview(int16_t slot);
    void Choose(int16_t slot);
    void Clear(int16_t slot);
    void Confirm();

    InitialTexturesPlace place_;
    std::map<int16_t, SlotView> slots_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace threed
