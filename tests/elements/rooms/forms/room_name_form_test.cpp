/*
 * Exercises the dialog that edits a room's name label, both through EditRoomName on a plan and by
 * driving the form directly. A label is one string holding the text and its font, so the tests
 * check that it is taken apart for the controls and joined again on OK. The plan tests queue a
 * button press on a zero timer before calling EditRoomName, which runs the dialog. The font list
 * and the font dialog are passed to the form, so the results do not depend on the fonts installed
 * on the machine.
 */
#include "elements/rooms/forms/room_name_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "elements/rooms/room_name_edit.h"
#include "forms_support.h"
#include "model/change_stamps.h"
#include "model/element_builders.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "planview/label_font.h"
#include "platform/forms/canvas_widget.h"

namespace {

using rooms_testing::MatchesPicture;
using rooms_testing::WidgetsApp;

// Logs the merge call too, so that an unexpected one would break the comparisons of the whole
// list.
class NameFormWindow : public rooms::PlanWindowSteps {
  public:
    void UndoPoint() override { calls.push_back("UndoPoint"); }
    void DrawZumen() override { calls.push_back("DrawZumen"); }
    void ClearAllSelect() override { calls.push_back("ClearAllSelect"); }
    void CmdRoomConnectSub(int16_t, const std::string&) override { calls.push_back("CmdRoomConnectSub"); }
    std::vector<std::string> calls;
};

// ＭＳ Ｐゴシック alone has its "@" face listed; the other two have none, which the test of the writing
// direction relies on.
const std::vector<std::string> kFonts = {"ＭＳ Ｐゴシック", "@ＭＳ Ｐゴシック", "ＭＳ 明朝",
                                         "Noto Sans CJK JP"};

struct LabelPlan {
    model::Plan plan;
    NameFormWindow window;
    model::ElementIndex room = model::kNoElement;
    explicit LabelPlan(const std::string& label) {
        room = model_testing::AddElement(plan, 1, model::KindRoom, {{0, 0}, {10, 0}, {10, 10}});
        plan.elements.At(room).KindIndex = model::NewRoomRecord(plan, room);
        record().LabelText = label;
        // Comes last, after the room and its label are in place, so that IsPlanModified afterwards
        // reports the edit and not this setup.
        model::MarkPlanSaved(plan);
    }
    // Looks the record up through KindIndex at each call instead of keeping a reference to it.
    model::RoomRecord& record() { return plan.records.RoomRecords[plan.elements.At(room).KindIndex]; }
};

// For tests in which no font is to be chosen: being called at all is the failure, and the empty
// result stands for a dialog left without a choice.
std::optional<rooms::FontChoice> NoFontDialog(const rooms::FontChoice&) {
    ADD_FAILURE() << "the font dialog was opened";
    return std::nullopt;
}

// Ink is any pixel that differs from the background grey E0E0E0. The mask drops the alpha byte,
// which would otherwise make each pixel of an opaque image differ.
bool PreviewHasInk(rooms::RoomNameForm& form) {
    const QImage& image = form.Preview()->Canvas().Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xE0E0E0) return true;
    return false;
}

TEST(RoomNameForm, OkWithoutChangesGivesTheSameLabel) {
    WidgetsApp app;
    const platform::CanvasFont mincho{.name = "ＭＳ 明朝", .size = 14, .bold = true};
    const std::string label = planview::JoinLabelFont("洋室\r\n6帖", mincho, 255);
    LabelPlan p(label);
    rooms::RoomNameForm form(kFonts, NoFontDialog);
    QTimer::singleShot(0, &form, [&] {
        // The label separates lines with CR LF, the text box with LF alone; the comparison after
        // OK shows that CR LF is put back.
        EXPECT_EQ(form.NameBox()->toPlainText(), "洋室\n6帖");
        EXPECT_EQ(form.FontNameLabel()->text(), "ＭＳ 明朝");
        EXPECT_TRUE(PreviewHasInk(form));
        EXPECT_TRUE(MatchesPicture(form, "room_name_form.png"));
        form.findChild<QPushButton*>("Command1_0")->click();
    });
    EXPECT_TRUE(rooms::EditRoomName(p.plan, p.window, p.room, form));
    EXPECT_EQ(p.record().LabelText, label);
    // OK counts as a change even when the label comes back identical, and it takes an undo point
    // as well.
    EXPECT_TRUE(model::IsPlanModified(p.plan));
    EXPECT_EQ(p.window.calls, (std::vector<std::string>{"ClearAllSelect", "UndoPoint", "DrawZumen"}));
}

TEST(RoomNameForm, CancelChangesNeitherLabelNorStamps) {
    WidgetsApp app;
    LabelPlan p("和室");
    rooms::RoomNameForm form(kFonts, NoFontDialog);
    QTimer::singleShot(0, &form, [&] {
        // Changed before the cancel, so an edit that leaked into the record would be seen.
        form.NameBox()->setPlainText("書斎");
        form.findChild<QPushButton*>("Command1_1")->click();
    });
    EXPECT_FALSE(rooms::EditRoomName(p.plan, p.window, p.room, form));
    EXPECT_EQ(p.record().LabelText, "和室");
    EXPECT_FALSE(model::IsPlanModified(p.plan));
    EXPECT_TRUE(p.window.calls.empty());
    // No room under the name label: nothing opens.
    EXPECT_FALSE(rooms::EditRoomName(p.plan, p.window, model::kNoElement, form));
}

// A label without a font opens in the default label font, black, and comes back with it.
TEST(RoomNameForm, GivesALabelWithoutFontTheDefaultOne) {
    WidgetsApp app;
    LabelPlan p("和室");
    rooms::RoomNameForm form(kFonts, NoFontDialog);
    QTimer::singleShot(0, &form, [&] { form.findChild<QPushButton*>("Command1_0")->click(); });
    EXPECT_TRUE(rooms::EditRoomName(p.plan, p.window, p.room, form));
    // After the text come the byte 1 and the font: name, size 10, four flags and colour 0. The
    // escape ends after 01 because the full-width letter that follows is no hexadecimal digit.
    EXPECT_EQ(p.record().LabelText, "和室\x01ＭＳ Ｐゴシック,10,False,False,False,False,0");
}

TEST(RoomNameForm, SwitchesWritingOnlyToInstalledFaces) {
    WidgetsApp app;
    rooms::RoomNameForm form(kFonts, NoFontDialog);
    form.SetName("玄関");
    form.SetFont({.name = "Noto Sans CJK JP", .size = 12}, 0);
    form.Press("V");
    // "@Noto Sans CJK JP" is not in kFonts, so the press leaves the face as it was.
    EXPECT_EQ(form.GetFont().name, "Noto Sans CJK JP");
    form.SetFont({.name = "ＭＳ Ｐゴシック", .size = 12}, 0);
    form.Press("V");
    EXPECT_EQ(form.GetFont().name, "@ＭＳ Ｐゴシック");
    EXPECT_EQ(form.FontNameLabel()->text(), "@ＭＳ Ｐゴシック");
    EXPECT_TRUE(PreviewHasInk(form));
    EXPECT_TRUE(MatchesPicture(form, "room_name_form_vertical.png"));
    // A second press must not put another "@" in front of the name.
    form.Press("V");
    EXPECT_EQ(form.GetFont().name, "@ＭＳ Ｐゴシック");
    form.Press("H");
    EXPECT_EQ(form.GetFont().name, "ＭＳ Ｐゴシック");
}

TEST(RoomNameForm, ConvertsWidthsAndTakesTheFontDialogsChoice) {
    WidgetsApp app;
    const rooms::FontChoice chosen{{.name = "ＭＳ 明朝", .size = 20, .italic = true}, 0x0000FF};
    // Ignores the current font handed to it and returns the fixed choice, whose colour must reach
    // the joined label too.
    rooms::RoomNameForm form(kFonts, [&](const rooms::FontChoice&) { return chosen; });
    form.SetName("ﾘﾋﾞﾝｸﾞ\r\nLDK");
    form.Press("Zen");
    // The voiced kana shrink here: ﾋ and its mark are two characters and become the single ビ, so
    // six characters turn into four. The way back has to split them again.
    EXPECT_EQ(form.NameBox()->toPlainText(), "リビング\nＬＤＫ");
    form.Press("Han");
    EXPECT_EQ(form.NameBox()->toPlainText(), "ﾘﾋﾞﾝｸﾞ\nLDK");
    form.Press("フォント変更");
    EXPECT_EQ(form.GetName(), planview::JoinLabelFont("ﾘﾋﾞﾝｸﾞ\r\nLDK", chosen.font, 0x0000FF));
    // Setting a name draws the preview anew, so an empty one leaves bare background where the old
    // text was.
    form.SetName("");
    EXPECT_FALSE(PreviewHasInk(form));
}

}  // namespace
