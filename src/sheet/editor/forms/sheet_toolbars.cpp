#include "sheet/editor/forms/sheet_toolbars.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>
#include <array>

namespace sheet_editor {
namespace {

using K = ButtonKind;

constexpr std::array kToolbar1{
    ToolButtonRow{"kYousi", "用紙"},
    ToolButtonRow{"kPrint", "印刷"},
    ToolButtonRow{"kSp1", "", K::Separator},
    ToolButtonRow{"kBack", ""},
    ToolButtonRow{"kNext", ""},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kMojisyu", "文字種"},
    ToolButtonRow{"kSp3", "", K::Separator},
    ToolButtonRow{"kHidari", "左寄せ", K::Pressed},
    ToolButtonRow{"kCyuou", "中央", K::Group},
    ToolButtonRow{"kMigi", "右寄せ", K::Group},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kLineType", "", K::Placeholder, 1200},
    ToolButtonRow{"kUndo", "アンドゥ"},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kFit", "全体表示"},
    ToolButtonRow{"kZoomUp", "拡大"},
    ToolButtonRow{"kZoomDown", "縮小"},
    ToolButtonRow{"kAreaZoom", "範囲拡大", K::Check},
    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kGroup", "グループ", K::Check},
    ToolButtonRow{"kEdit", "編集モードへ"},
    ToolButtonRow{"kObjID", "ID表示", K::Check},
    ToolButtonRow{"kSave", ""},
    ToolButtonRow{"kCons", "スクリプトコンソール"},
    ToolButtonRow{"kRule", "ルール作成"},
    ToolButtonRow{"kEnd", "終了"},
};

constexpr std::array kToolbar2{
    ToolButtonRow{"kSelect", "選択", K::Pressed},
    ToolButtonRow{"kLine", "線", K::Group},
    ToolButtonRow{"kBox", "矩形", K::Group},
    ToolButtonRow{"kPolygon", "多角形", K::Group},
    ToolButtonRow{"kString", "文字", K::Group},
    ToolButtonRow{"kShikichi", "敷地入力", K::Group},
    ToolButtonRow{"kLib", "図形", K::Check},
    ToolButtonRow{"", ""},
    ToolButtonRow{"", ""},
};

constexpr std::array kToolbar3{
    ToolButtonRow{"k1F", "１階平面"},    ToolButtonRow{"k2F", "２階平面"},
    ToolButtonRow{"k3F", "３階平面"},    ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kEast", "東"},        ToolButtonRow{"kWest", "西"},
    ToolButtonRow{"kSouth", "南"},       ToolButtonRow{"kNorth", "北"},
    ToolButtonRow{"", "", K::Separator}, ToolButtonRow{"kPers", "パース"},
    ToolButtonRow{"", "", K::Separator}, ToolButtonRow{"kShikichiMenseki", "求積表"},
    ToolButtonRow{"kShikichi", "敷地"},  ToolButtonRow{"kGaiheki", "１階外周"},
    ToolButtonRow{"", "", K::Separator}, ToolButtonRow{"kOption", "オプション"},
};

constexpr std::array kToolbar4{
    ToolButtonRow{"kShikichiMenseki", "求積表"},
    ToolButtonRow{"kShikichi", "敷地"},
    ToolButtonRow{"kGaiheki", "１階外周"},
};

constexpr std::array kToolbar5{
    ToolButtonRow{"kT1F", "１階平面"}, ToolButtonRow{"kT2F", "２階平面"},
    ToolButtonRow{"kT3F", "３階平面"}, ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{"kK1F", ""},         ToolButtonRow{"kK2F", ""},
    ToolButtonRow{"kK3F", ""},         ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{"kS1F", ""},         ToolButtonRow{"kS2F", ""},
    ToolButtonRow{"kS3F", ""},         ToolButtonRow{"", "", K::Placeholder, 1000},
    ToolButtonRow{"kJ1F", ""},         ToolButtonRow{"kJ2F", ""},
    ToolButtonRow{"kJ3F", ""},         ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kOption", ""},      ToolButtonRow{"", "", K::Separator},
};

constexpr std::array kToolbar6{
    ToolButtonRow{"ObjOption", "Option"},  ToolButtonRow{"ObjCheck", "Check"},
    ToolButtonRow{"ObjCombo", "Combo"},    ToolButtonRow{"ObjText", "Text"},
    ToolButtonRow{"ObjCommand", "ボタン"}, ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"ObjScript", ""},
};

constexpr std::array kToolbar7{
    ToolButtonRow{"k1F", ""},     ToolButtonRow{"k2F", ""},
    ToolButtonRow{"k3F", ""},     ToolButtonRow{"", "", K::Separator},
    ToolButtonRow{"kOption", ""}, ToolButtonRow{"", "", K::Separator},
};

}  // namespace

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

QToolBar* BuildToolbar(QWidget* parent, const char* name, std::span<const ToolButtonRow> rows,
                       QWidget** placeholder) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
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
                if (placeholder != nullptr && *placeholder == nullptr) *placeholder = room;
                break;
            }
            default: {
                const QString text = QString::fromUtf8(*row.tip != '\0' ? row.tip : row.key);
                action = bar->addAction(text);
                action->setToolTip(QString::fromUtf8(row.tip));
                if (row.kind == ButtonKind::Check) action->setCheckable(true);
                if (row.kind == ButtonKind::Pressed || row.kind == ButtonKind::Group) {
                    // A group begins with its pressed button.
                    if (row.kind == ButtonKind::Pressed || group == nullptr) group = new QActionGroup(bar);
                    action->setCheckable(true);
                    action->setActionGroup(group);
                    action->setChecked(row.kind == ButtonKind::Pressed);
                } else {
                    group = nullptr;
                }
                break;
            }
        }
        if (row.kind == ButtonKind::Separator || row.kind == ButtonKind::Placeholder) group = nullptr;
        action->setObjectName(QString::fromUtf8(row.key));
        action->setData(QString::fromUtf8(row.key));
    }
    return bar;
}

}  // namespace sheet_editor
