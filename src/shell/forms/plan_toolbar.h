#pragma once
// The plan window's toolbar SSPanelTop: its buttons in order, each a QAction whose objectName is the
// button's key, with the style the dispatch and the groups need.
//
// A hidden button still runs when a menu, palette or key dispatches it, and keeps its own enabled
// state. A hidden QAction is always disabled, so hiding a button takes it off the toolbar instead:
// show and hide buttons through SetVisible, never through QAction::setVisible.
#include <QAction>
#include <QActionGroup>
#include <QToolBar>
#include <string_view>
#include <vector>

#include "shell/toolbar_design.h"
#include "summary/forms/toolbar_images.h"

namespace shell {

struct ToolButton {
    QAction* action = nullptr;
    ButtonStyle style = ButtonStyle::Plain;
    bool visible = true;
};

class PlanToolbar {
  public:
    explicit PlanToolbar(QWidget* parent);

    QToolBar* Widget() const { return toolbar_; }

    // Appends a button of the design table.
    void Append(const DesignedButton& designed);
    // Puts a button at the index, moving the later ones right; a keyless separator has an empty key.
    void Insert(int index, std::string_view key, ButtonStyle style);

    // The button of a key, or null.
    QAction* Button(std::string_view key) const;
    // Position of the key's button, -1 when there is none.
    int IndexOf(std::string_view key) const;
    ButtonStyle StyleOf(const QAction* button) const;
    const std::vector<ToolButton>& Buttons() const { return buttons_; }

    void SetVisible(QAction* button, bool visible);
    bool IsVisible(const QAction* button) const;

    // Gives every keyed button the image of its key.
    void BindImages(const summary::ToolbarImageList& images);

  private:
    QAction* MakeAction(std::string_view key, ButtonStyle style);
    // The first shown button after index, before which a button at index goes on the toolbar.
    QAction* NextShown(size_t index) const;
    // Neighbouring buttons of the group style form one group; a separator or another style ends it.
    void Regroup();

    QToolBar* toolbar_;
    std::vector<ToolButton> buttons_;
    std::vector<QActionGroup*> groups_;
};

}  // namespace shell
