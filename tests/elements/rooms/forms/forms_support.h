#pragma once
// What the room window tests share: the application, a logging stand-in for the plan window's
// commands, and pictures of the windows saved under the build folder for a look.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "elements/rooms/room_commands.h"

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

inline void SavePicture(QWidget& widget, const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(KEST_PROGRAM_FOLDER).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / name).string()));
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
