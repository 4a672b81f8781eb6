#include "elements/rooms/forms/room_attr_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <vector>

#include "elements/rooms/forms/click_frame.h"
#include "forms_support.h"

namespace {

using rooms::RoomAttrForm;

template <typename T>
T* Child(QWidget& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_TRUE(child) << name.toStdString();
    return child;
}

// The dialog over a room with a link that logs what it applies; the types are 0 "居室", 1 "ポーチ" and
// 2 "階段", so a room of type 9 has none.
struct AttrForm {
    AttrForm() {
        rooms::RoomAttrLink link;
        link.types = {{"居室", 0}, {"ポーチ", 1}, {"階段", 2}};
        link.change = [this](model::ElementIndex room, const rooms::RoomAttrValues& v) {
            EXPECT_EQ(room, model::ElementIndex{7});
            applied.push_back(v);
        };
        link.textureName = [](int16_t t) { return "texture\\tile" + std::to_string(t) + ".bmp"; };
        link.setTexture = [this](model::ElementIndex, int16_t t) { textures.push_back(t); };
        link.chooseColor = [this](platform::Color) { return chosenColor; };
        form = std::make_unique<RoomAttrForm>(std::move(link));
        form->DataHeyaNo(model::ElementIndex{7});
    }
    void Show(int16_t style, int16_t flag, int16_t texture = -1) {
        form->DataZokusei(style, 0x0000C0, 1, flag);
        form->DataYukaMap(texture);
    }
    QCheckBox* Box(int i) { return Child<QCheckBox>(*form, QString("CheckFlag_%1").arg(i)); }
    QComboBox* Combo() { return Child<QComboBox>(*form, "Combo1"); }
    void ClickStyle(int i) {
        rooms_testing::LeftPress(*Child<rooms::ClickFrame>(*form, QString("roomStyleSelectLbl_%1").arg(i)));
    }

    rooms_testing::WidgetsApp app;
    std::unique_ptr<RoomAttrForm> form;
    std::vector<rooms::RoomAttrValues> applied;
    std::vector<int16_t> textures;
    std::optional<platform::Color> chosenColor;
};

// A style chosen for a room drawn "黒" leaves it "カラー"; the style already marked applies nothing.
TEST(RoomAttrForm, AStyleDropsTheColourModeAndTheMarkedOneAppliesNothing) {
    AttrForm f;
    f.Show(8 + 3, 0);  // 黒, falling diagonals
    EXPECT_EQ(f.form->MarkedStyle(), 3);
    f.ClickStyle(3);
    EXPECT_TRUE(f.applied.empty());
    f.ClickStyle(1);
    ASSERT_EQ(f.applied.size(), 1u);
    EXPECT_EQ(f.applied[0].style, 1);
    EXPECT_EQ(f.applied[0].color, 0x0000C0);
    EXPECT_EQ(f.applied[0].sizeDisp, 1);
}

// The no-floor bit is held by a hidden box and survives the boxes and a type; a type keeps the ticked
// area flags and changes bits 0 to 3 only.
TEST(RoomAttrForm, FlagsAndTypeKeepTheHiddenBitsAndTheTickedBoxes) {
    AttrForm f;
    f.Show(6, 0x200 | 0x40 | 1);
    EXPECT_TRUE(f.Box(3)->isChecked());
    EXPECT_TRUE(f.Box(6)->isChecked());
    EXPECT_EQ(f.Combo()->currentText(), "ポーチ");
    f.form->show();
    EXPECT_FALSE(f.Box(3)->isVisible());
    EXPECT_TRUE(f.Box(6)->isVisible());
    f.Box(7)->click();  // 建築面積
    ASSERT_EQ(f.applied.size(), 1u);
    EXPECT_EQ(f.applied.back().roomFlag, 0x200 | 0x40 | 0x20 | 1);
    f.Box(6)->click();  // 床面積 off
    EXPECT_EQ(f.applied.back().roomFlag, 0x200 | 0x20 | 1);
    f.Combo()->setCurrentIndex(2);
    emit f.Combo()->activated(2);  // 階段: its own flags are not taken
    EXPECT_EQ(f.applied.back().roomFlag, 0x200 | 0x20 | 2);
    EXPECT_EQ(f.applied.size(), 3u);
}

TEST(RoomAttrForm, AFlagWordOfNoTypeLeavesTheTypeListEmpty) {
    AttrForm f;
    f.Show(0, 0x40 | 9);
    EXPECT_EQ(f.Combo()->currentIndex(), -1);
    // Setting the list shows; it applies nothing.
    EXPECT_TRUE(f.applied.empty());
}

// The colour dialog confirmed applies the colour; cancelled, nothing.
TEST(RoomAttrForm, TheColourDialogAppliesOnlyWhatItConfirms) {
    AttrForm f;
    f.Show(2, 0);
    Child<QPushButton>(*f.form, "Command2")->click();
    EXPECT_TRUE(f.applied.empty());
    f.chosenColor = 0x00FF00;
    Child<QPushButton>(*f.form, "Command2")->click();
    ASSERT_EQ(f.applied.size(), 1u);
    EXPECT_EQ(f.applied[0].color, 0x00FF00);
    EXPECT_EQ(f.applied[0].style, 2);
}

// A room without a texture shows an empty name; "解除" leaves it so. A texture's name is its entry's.
TEST(RoomAttrForm, NoTextureShowsNothingAndReleasingKeepsIt) {
    AttrForm f;
    f.Show(0, 0, -1);
    QLabel* label = Child<QLabel>(*f.form, "lblTexture");
    EXPECT_TRUE(label->text().isEmpty());
    Child<QPushButton>(*f.form, "cmdTexture_1")->click();
    EXPECT_EQ(f.form->YukaMap(), -1);
    EXPECT_EQ(f.textures, std::vector<int16_t>{-1});
    EXPECT_TRUE(label->text().isEmpty());
    f.Show(0, 0, 4);
    EXPECT_EQ(label->text(), "texture\\tile4.bmp");
    EXPECT_TRUE(f.applied.empty());
}

TEST(RoomAttrForm, Picture) {
    AttrForm f;
    f.Show(8 + 4, 0x200 | 0x40 | 0x20 | 2);
    f.form->resize(f.form->sizeHint());
    f.form->show();
    EXPECT_EQ(f.form->windowTitle(), "部屋属性変更");
    EXPECT_FALSE(f.form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(rooms_testing::MatchesPicture(*f.form, "room_attr_form.png"));
}

}  // namespace
