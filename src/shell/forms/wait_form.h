#pragma once
// The wait window of long operations: a message with a shadow and a progress bar. While it exists every
// other window of the editor is disabled, so the events it lets through cannot start a second
// command; a caller that never shows it sees it appear by itself after a moment.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace shell {

class WaitForm : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kShowDelayMs = 525;

    // The owner is the window the wait window belongs to.
    explicit WaitForm(QWidget* owner);
    // Enables every window of the editor again.
    ~WaitForm() override;

    void SetMessage(const QString& text);
    // The current value becomes 0.
    void SetMax(int32_t value);
    // One step forward; pending events are let through.
    void CountUp();
    // Pending events are let through before the value is kept.
    void SetValue(int16_t value);

    int Percent() const { return SSPanel2->value(); }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // the shadow of the message
    QProgressBar* SSPanel2 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowPercent(int32_t value);

    int16_t max_ = 0;
    int16_t value_ = 0;
};

}  // namespace shell
