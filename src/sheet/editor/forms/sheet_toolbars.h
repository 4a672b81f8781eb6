#pragma once
// The buttons of the sheet window's toolbars, in order: key, tip and kind. Commands find a button by
// its key (the action's object name); separators and placeholders have no command.
#include <QToolBar>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace sheet_editor {

enum class ButtonKind { Default, Separator, Check, Group, Pressed, Placeholder };

struct ToolButtonRow {
    std::string_view key;  // empty for a key-less entry
    std::string_view tip;
    ButtonKind kind = ButtonKind::Default;
    int widthTwips = 0;  // placeholders
};

std::span<const ToolButtonRow> Toolbar1Rows();
std::span<const ToolButtonRow> Toolbar2Rows();
std::span<const ToolButtonRow> Toolbar3Rows();
std::span<const ToolButtonRow> Toolbar4Rows();
std::span<const ToolButtonRow> Toolbar5Rows();
std::span<const ToolButtonRow> Toolbar6Rows();
std::span<const ToolButtonRow> Toolbar7Rows();
// The main toolbar's rows of those keys, in that order: the palette bars repeat its buttons.
std::vector<ToolButtonRow> Toolbar1RowsOf(std::initializer_list<std::string_view> keys);

// A toolbar of the rows; a placeholder is an empty widget of its width (twips at 15 a pixel),
// returned through `placeholder` for the first one so that the caller can fill it.
QToolBar* BuildToolbar(QWidget* parent, std::string_view name, std::span<const ToolButtonRow> rows,
                       QWidget** placeholder = nullptr);

}  // namespace sheet_editor
