#pragma once
// The roof window "屋根": a fixed tool window over the plan window. Its command bar picks the roof
// command and its panels hold what the commands read back: eaves height, slope, overhang, the roof and
// level-soffit options, the verge overhang, and the sizes of dormers, chimneys and skylights, with a
// front view of the dormer.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/floor_table.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace roofs {

// What the window asks of the plan window.
struct YaneFormHost {
    std::function<void(std::string_view key)> run;  // a roof command by its key
    std::function<model::FloorIndex()> curKai;
    std::function<double(model::FloorIndex floor)> nokiLevel;  // the floor's eaves level; NaN for no floor
    std::function<void()> beep;
};

// The plan-wide values the window starts from.
struct YaneFormStart {
    float koubai = 4;      // the property's slope; 0 shows 4
    float nokiNode = 600;  // the property's eaves overhang
    int32_t defaultKeraba = 0;
};

class YaneSelectForm : public QWidget {
    Q_OBJECT

  public:
    // Sets `defaultKeraba` to the rounded eaves overhang when it is 0.
    YaneSelectForm(YaneFormHost host, YaneFormStart start, int32_t& defaultKeraba, QWidget* parent = nullptr);

    void InvisiblePanels(int16_t panel);
    std::string GetMode() const;
    double GetDoumaHigh() const { return Value(text1_[1], 1); }
    double GetDoumaKoubai() const { return Value(text1_[0], 0); }
    double GetDoumaWidth() const { return Value(text1_[2], 2); }
    double GetEntotuSize() const { return Value(text2_[0], 3); }
    double GetEntotuHeight() const { return Value(text2_[1], 4); }
    double GetRoofWindWidth() const { return Value(text3_[0], 5); }
    double GetRoofWindHeight() const { return Value(text3_[1], 6); }
    void ChangeKai();
    void SetNokiHeight(int32_t value);
    void SetNokiKoubai(float value);
    void SetNokiNode(int32_t value);
    void SetMakeYaneFlag(int16_t value);
    void SetNokiChangeMode(bool on);
    int16_t GetChangeMode() const { return changeMode_; }
    void SetYaneChangeMode(bool on);
    void SetSuiheiNokiUra(int16_t value);
    int16_t GetSuiheiNokiUra() const;
    bool IsAcceptable() const;
    double GetKoubai() const;
    double GetNokinode() const { return Value(text5_[2], 9); }
    bool GetMakeYaneFlag() const;
    double GetKerabanode() const { return Value(text5_[5], 10); }
    double GetNokiHeight() const;
    double GetNokiKoubai() const;
    void YaneInputState(int16_t step);

    // For tests and the plan window.
    QAction* Button(std::string_view key) const;
    QAction* Toolbar3Button(std::string_view key) const;
    QLineEdit* Text1(int i) const { return text1_[static_cast<size_t>(i)]; }
    QLineEdit* Text2(int i) const { return text2_[static_cast<size_t>(i)]; }
    QLineEdit* Text3(int i) const { return text3_[static_cast<size_t>(i)]; }
    QLineEdit* Text5(int i) const { return text5_[static_cast<size_t>(i)]; }
    QFrame* Panel(int i) const { return panels_[static_cast<size_t>(i)]; }
    QPushButton* Command1() const { return command1_; }
    QLabel* InputStateLabel(int i) const { return states_[static_cast<size_t>(i)]; }
    QToolBar* Toolbar3() const { return toolbar3_; }
    int16_t ShownPanel() const { return shown_; }
    const QImage& DoumaPreview() const { return preview_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static constexpr size_t kYaneValueSlots = 12;
    // The box as a number, or the last number it held (a box that is empty or a lone point).
    double Value(const QLineEdit* box, size_t slot) const;
    static bool Converts(const QLineEdit* box, double* value = nullptr);
    bool SingleRoof() const;
    bool OnChangePanel() const;
    void Clicked(const std::string& key);
    void LayoutPanels();
    void ShowPanel(int16_t panel);
    void DrawDoumaPreview();
    void LoadKaiDefaults();

    YaneFormHost host_;
    int16_t changeMode_ = 0;
    model::FloorIndex lastNokiKai_ = model::kFoundation;
    int16_t shown_ = -1;
    QToolBar* toolbar1_ = nullptr;
    QToolBar* toolbar3_ = nullptr;
    std::array<QFrame*, 7> panels_{};
    std::array<QLineEdit*, 3> text1_{};
    std::array<QLineEdit*, 2> text2_{};
    std::array<QLineEdit*, 2> text3_{};
    QLineEdit* text4_ = nullptr;
    std::array<QLineEdit*, 6> text5_{};
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QCheckBox* check4_ = nullptr;
    QPushButton* command1_ = nullptr;
    std::array<QLabel*, 3> states_{};
    QLabel* picture_ = nullptr;
    QImage preview_;
    mutable std::array<double, kYaneValueSlots> last_{};
};

}  // namespace roofs
