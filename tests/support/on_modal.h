#pragma once
// A step run on a modal dialog once it is open, for tests that press a button whose dialog then blocks.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Runs `step` on the modal dialog of type T once it is open.
template <typename T>
void OnModal(std::function<void(T&)> step) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->stop();
        timer->deleteLater();
        step(*dialog);
    });
    timer->start();
}

}  // namespace testing_support
