#pragma once
// "設計概要": the property and building data of the plan on two tabs. The form shows the controls of
// summary::GaiyouDialog and hands it every click, edit and focus change; what the steps do is there.
#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "summary/area_calc.h"
#include "summary/design_summary_dialog.h"
#include "summary/quantity_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace design_summary {

class SekkeiGaiyoForm : public QDialog {
  public:
    SekkeiGaiyoForm(summary::GaiyouContext context, summary::AreaCalcServices& areas,
                    summary::QuantityState& quantities, summary::InputBoxAsk ask, QWidget* parent = nullptr);
    ~SekkeiGaiyoForm() override;

    summary::GaiyouDialog& Logic() { return logic_; }
    bool OK() const { return logic_.OK(); }
    void DataLoad();
    void DataClear();
    void Command1_Click(int index);
    // The unload step; the caller drops the form afterwards.
    void Unload() { logic_.Unload(); }

    // The control of that objectName ("gaiyoText_5", "Command1_0"); none when there is none.
    QWidget* Control(const std::string& name) const;
    QTabWidget* Tabs() const { return tabs_; }
    // The controls shown from the dialog's values, and the focus where a step asked for it.
    void ShowControls();

  protected:
    void reject() override { Command1_Click(1); }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildFirstTab(QWidget* page);
    void BuildSecondTab(QWidget* page);
    QLineEdit* AddBox(QWidget* page, summary::GaiyouBox box, int index, QRect at);
    QLabel* AddLabel(QWidget* page, const QString& text, QRect at, const char* name = nullptr);
    void Keep(QWidget* w, const std::string& name);
    void Edited(summary::GaiyouBox box, int index, const QString& text);
    void ResizeOption1(const std::string& before);
    void PaintQuickPick(int index, bool hot);

    summary::GaiyouDialog logic_;
    summary::AreaCalcServices& areas_;
    summary::QuantityState& quantities_;
    summary::InputBoxAsk ask_;
    std::map<std::string, QWidget*> controls_;
    // The box each checked or watched edit stands for.
    std::map<QObject*, std::pair<summary::GaiyouBox, int>> boxes_;
    std::map<QObject*, int> typingLimits_;
    std::map<QObject*, int> quickPicks_;
    QTabWidget* tabs_ = nullptr;
    QPlainTextEdit* remarks_ = nullptr;
    QPushButton* ok_ = nullptr;
    QRadioButton* option1_ = nullptr;
    bool showing_ = false;
    bool checking_ = false;
};

}  // namespace design_summary
