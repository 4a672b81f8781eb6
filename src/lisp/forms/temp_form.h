#pragma once
// The Lisp console window: a splitter of the log Text1 (read-only, out of the tab order) over the
// input Text2. Ctrl+Enter in the input hands it to the session; Enter alone edits; Esc, or closing the
// window, stops the evaluation that runs. The log is kept as written, CR LF and all, so that its cap
// counts what a script wrote.
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "lisp/lisp_console.h"

class QPlainTextEdit;
class QSplitter;

namespace lisp {

class TempForm final : public QWidget, public ConsoleView {
    Q_OBJECT

  public:
    explicit TempForm(LispSession& session, QWidget* parent = nullptr);

    QSplitter* SSSplitter1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;

    // The log as written.
    const QString& Log() const { return log_; }
    // Told when the user closes the window.
    std::function<void()> closed;

    // ConsoleView.
    int32_t LogLength() const override { return static_cast<int32_t>(log_.size()); }
    void AppendLog(std::string_view text) override;
    void RemoveLogFront(int32_t units) override;
    std::string InputText() const override;
    void ClearInput() override;
    void SetCaption(const std::string& caption) override;
    void LetEventsThrough() override;
    void Activate() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowLogEnd();

    LispSession& session_;
    QString log_;
};

}  // namespace lisp
