/*
 * Holds the button rows of seven toolbars as constant tables and turns such rows into Qt toolbars.
 * The accessors lend a table as a span, Toolbar1RowsOf copies chosen rows of the first one, and
 * BuildToolbar walks the rows once, making one action for each. The row's kind decides the action,
 * and row order matters too, because neighbouring Pressed and Group rows form one exclusive
 * choice.
 */
#include "sheet/editor/forms/sheet_toolbars.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>
#include <array>

#include "editor/command_keys.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/forms/qt_names.h"

namespace sheet_editor {
namespace {

using K = ButtonKind;

// The three alignment buttons stand side by side so that BuildToolbar puts them in one exclusive
// group, with kHidari checked at first. The placeholder at kLineType is 1200 twips wide, which
// gives 1200 / 15 = 80 pixels.
constexpr std::array kToolbar1{
    ToolButtonRow{keys::kYousi, "用紙"},
    ToolButtonRow{keys::kPrint, "印刷"},
    ToolButtonRow{keys::kSp1, "", K::Separator},
    ToolButtonRow{keys::kBack, ""},
    ToolButtonRow{keys::kNext, ""},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kMojisyu, "文字種"},
    ToolButtonRow{keys::kSp3, "", K::Separator},
    ToolButtonRow{keys::kHidari, "左寄せ", K::Pressed},
    ToolButtonRow{keys::kCyuou, "中央", K::Group},
    ToolButtonRow{keys::kMigi, "右寄せ", K::Group},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kLineType, "", K::Placeholder, 1200},
    ToolButtonRow{editor::keys::kUndo, "アンドゥ"},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kFit, "全体表示"},
    ToolButtonRow{editor::keys::kZoomUp, "拡大"},
    ToolButtonRow{editor::keys::kZoomDown, "縮小"},
    ToolButtonRow{editor::keys::kAreaZoom, "範囲拡大", K::Check},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kGroup, "グループ", K::Check},
    ToolButtonRow{keys::kEdit, "編集モードへ"},
    ToolButtonRow{keys::kObjID, "ID表示", K::Check},
    ToolButtonRow{keys::kSave, ""},
    ToolButtonRow{keys::kCons, "スクリプトコンソール"},
    ToolButtonRow{keys::kRule, "ルール作成"},
    ToolButtonRow{editor::keys::kEnd, "終了"},
};

// The Pressed row and the Group rows after it make up one exclusive choice. kLib is a Check row,
// so it toggles on its own. The last two rows have the default kind and become actions, not
// separators.
constexpr std::array kToolbar2{
    ToolButtonRow{editor::keys::kSelect, "選択", K::Pressed},
    ToolButtonRow{editor::keys::kLine, "線", K::Group},
    ToolButtonRow{keys::kBox, "矩形", K::Group},
    ToolButtonRow{keys::kPolygon, "多角形", K::Group},
    ToolButtonRow{keys::kString, "文字", K::Group},
    ToolButtonRow{keys::kShikichi, "敷地入力", K::Group},
    ToolButtonRow{keys::kLib, "図形", K::Check},
    ToolButtonRow{"", ""},
    ToolButtonRow{"", ""},
};

constexpr std::array kToolbar3{
    ToolButtonRow{keys::k1F, "１階平面"},   ToolButtonRow{keys::k2F, "２階平面"},
    ToolButtonRow{keys::k3F, "３階平面"},   ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kEast, "東"},       ToolButtonRow{keys::kWest, "西"},
    ToolButtonRow{keys::kSouth, "南"},      ToolButtonRow{keys::kNorth, "北"},
    ToolButtonRow{"", "", K::Separator},    ToolButtonRow{editor::keys::kPers, "パース"},
    ToolButtonRow{"", "", K::Separator},    ToolButtonRow{keys::kShikichiMenseki, "求積表"},
    ToolButtonRow{keys::kShikichi, "敷地"}, ToolButtonRow{keys::kGaiheki, "１階外周"},
    ToolButtonRow{"", "", K::Separator},    ToolButtonRow{keys::kOption, "オプション"},
};

// These three rows also stand in kToolbar3, and kShikichi is a checkable button in kToolbar2 as
// well. A key is therefore not unique across the bars, and a lookup by object name has to start
// from the right bar.
constexpr std::array kToolbar4{
    ToolButtonRow{keys::kShikichiMenseki, "求積表"},
    ToolButtonRow{keys::kShikichi, "敷地"},
    ToolButtonRow{keys::kGaiheki, "１階外周"},
};

// Three of these rows are placeholders, of 1000 / 15 = 66 whole pixels each; BuildToolbar hands
// back just the first.
constexpr std::array kToolbar5{
    ToolButtonRow{keys::kT1F, "１階平面"}, ToolButtonRow{keys::kT2F, "２階平面"},
    ToolButtonRow{keys::kT3F, "３階平面"}, ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{keys::kK1F, ""},         ToolButtonRow{keys::kK2F, ""},
    ToolButtonRow{keys::kK3F, ""},         ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{keys::kS1F, ""},         ToolButtonRow{keys::kS2F, ""},
    ToolButtonRow{keys::kS3F, ""},         ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{keys::kJ1F, ""},         ToolButtonRow{keys::kJ2F, ""},
    ToolButtonRow{keys::kJ3F, ""},         ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kOption, ""},      ToolButtonRow{"", "", K::Separator},
};

// The keys are spelled out here as literals, so code that looks up these buttons must use exactly
// the same text.
constexpr std::array kToolbar6{
    ToolButtonRow{"ObjOption", "Option"},  ToolButtonRow{"ObjCheck", "Check"},
    ToolButtonRow{"ObjCombo", "Combo"},    ToolButtonRow{"ObjText", "Text"},
    ToolButtonRow{"ObjCommand", "ボタン"}, ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"ObjScript", ""},
};

constexpr std::array kToolbar7{
    ToolButtonRow{keys::k1F, ""},     ToolButtonRow{keys::k2F, ""},
    ToolButtonRow{keys::k3F, ""},     ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{keys::kOption, ""}, ToolButtonRow{"", "", K::Separator},
};

}  // namespace

// The span points into a constant with static lifetime, so callers may keep it; the same holds for
// the six accessors below.
std::span<const ToolButtonRow> Toolbar1Rows() {
    return kToolbar1;
}
std::span<const ToolButtonRow> Toolbar2Rows() {
    return kToolbar2;
}
std::span<const ToolButtonRow> Toolbar3Rows() {
    return kToolbar3;
}
std::span<const ToolButtonRow> Toolbar4Rows() {
    return kToolbar4;
}
std::span<const ToolButtonRow> Toolbar5Rows() {
    return kToolbar5;
}
std::span<const ToolButtonRow> Toolbar6Rows() {
    return kToolbar6;
}
std::span<const ToolButtonRow> Toolbar7Rows() {
    return kToolbar7;
}

// The outer loop runs over the wanted keys, which is what makes the result follow their order and
// not the table's. A key without a row is skipped silently, and a key given twice yields its row
// twice. An empty key would match every key-less separator of the table.
std::vector<ToolButtonRow> Toolbar1RowsOf(std::initializer_list<std::string_view> keys) {
    std::vector<ToolButtonRow> rows;
    for (std::string_view key : keys)
        for (const ToolButtonRow& row : kToolbar1)
            if (row.key == key) rows.push_back(row);
    return rows;
}

QToolBar* BuildToolbar(QWidget* parent, std::string_view name, std::span<const ToolButtonRow> rows,
                       QWidget** placeholder) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QtName(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    QActionGroup* group = nullptr;
    for (const ToolButtonRow& row : rows) {
        QAction* action = nullptr;
        switch (row.kind) {
            case ButtonKind::Separator:
                action = bar->addSeparator();
                break;
            case ButtonKind::Placeholder: {
                auto* room = new QWidget(bar);
                room->setFixedWidth(row.widthTwips / 15);
                action = bar->addWidget(room);
                // Only written while still null, so the caller must set the pointer to null before
                // the call and later placeholders don't replace the first.
                if (placeholder != nullptr && *placeholder == nullptr) *placeholder = room;
                break;
            }
            default: {
                // A row without a tip shows its key as the button text.
                action = bar->addAction(QtName(!row.tip.empty() ? row.tip : row.key));
                action->setToolTip(QtName(row.tip));
                if (row.kind == ButtonKind::Check) action->setCheckable(true);
                if (row.kind == ButtonKind::Pressed || row.kind == ButtonKind::Group) {
                    // A group begins with its pressed button.
                    if (row.kind == ButtonKind::Pressed || group == nullptr) group = new QActionGroup(bar);
                    // A Group row with no open group starts one itself, for example when
                    // Toolbar1RowsOf picked it without its Pressed row; nothing is checked then.
                    action->setCheckable(true);
                    action->setActionGroup(group);
                    action->setChecked(row.kind == ButtonKind::Pressed);
                } else {
                    // A plain or Check button ends the run, as a separator or placeholder does
                    // below, so a later Group row can't join buttons across it.
                    group = nullptr;
                }
                break;
            }
        }
        if (row.kind == ButtonKind::Separator || row.kind == ButtonKind::Placeholder) group = nullptr;
        action->setObjectName(QtName(row.key));
        action->setData(QtName(row.key));
    }
    return bar;
}

}  // namespace sheet_editor
