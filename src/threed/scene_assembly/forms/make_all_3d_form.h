#pragma once
// The stand-alone progress window of a whole-model build: a borderless panel with the message and a
// flood bar, shown when the build begins; every other window is disabled while it exists.
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <memory>

#include "editor/editor.h"
#include "threed/scene_assembly/build_home.h"
#include "threed/scene_assembly/td_class.h"

namespace threed::build {

class MakeAll3DForm final : public QWidget, public TDClassEvents {
    Q_OBJECT

  public:
    // Owned by the plan window ("ZumenForm") when one is loaded, else by the work window.
    MakeAll3DForm(editor::Editor& e, BuildHome& home);
    static QWidget* FindOwner();
    // Gives every window back its input.
    ~MakeAll3DForm() override;

    void SetMessage(const QString& message);
    // The model rebuilt for output when the plan changed since the last check or no scene exists.
    void MakeAllData();

    // g3D's events.
    void Begin() override;
    void Progress(int16_t& percent) override;
    void Done(bool& success) override;

    QFrame* SSPanel1 = nullptr;
    QProgressBar* SSPanel2 = nullptr;
    QLabel* Label1 = nullptr;
    // Registered for output while the build runs; released after.
    std::shared_ptr<TDClass> g3D;

  private:
    editor::Editor& e_;
    BuildHome& home_;
    QString message_;
};

}  // namespace threed::build
