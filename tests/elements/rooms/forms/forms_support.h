#pragma once
// What the room window tests share: the application, a logging stand-in for the plan window's
// commands, and the pictures of the windows against their references under pictures/.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "elements/rooms/room_commands.h"
#include "support/picture_check.h"

namespace rooms_testing {

// The application of one test, made first and ended last.
struct WidgetsApp {
    WidgetsApp() {
        if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    }
    int argc = 1;
    char name[18] = "rooms_forms_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

class LoggedCommands : public rooms::RoomCommands {
  public:
    void CmdInputRoomBox() override { calls.push_back("CmdInputRoomBox"); }
    void CmdInputRoomPolygon() override { calls.push_back("CmdInputRoomPolygon"); }
    void CmdInputRoomArc() override { calls.push_back("CmdInputRoomArc"); }
    void CmdDivideRoom() override { calls.push_back("CmdDivideRoom"); }
    void cmdSelect() override { calls.push_back("cmdSelect"); }
    void CmdDelKabe() override { calls.push_back("CmdDelKabe"); }
    void CmdInputKaidanPattern() override { calls.push_back("CmdInputKaidanPattern"); }
    void ChangeRoomName() override { calls.push_back("ChangeRoomName"); }

    std::vector<std::string> calls;
};

// The tolerance leaves room for differences of font rendering in the texts.
inline ::testing::AssertionResult MatchesPicture(QWidget& widget, const std::string& name) {
    return testing_support::MatchesPicture(widget.grab().toImage(), "elements/rooms/forms/pictures/" + name,
                                           {16, 8});
}

// A press of the left button in the middle of a widget, as the pointer gives it.
inline void LeftPress(QWidget& widget) {
    QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

}  // namespace rooms_testing
