#pragma once
// The design summary dialog as its procedures see it: the values of its controls (GaiyouControls),
// which the form shows and edits, and the steps of its buttons, lists and boxes over the plan's
// property record, construction settings and estimation rows. The hidden callers (a new plan, the
// start without a plan) run the same steps with no window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/plan.h"
#include "platform/prompt.h"
#include "summary/area_calc.h"
#include "summary/design_summary_state.h"
#include "summary/engine_db.h"
#include "summary/quantity_state.h"

namespace summary {

// The text boxes that run a check or a change step: a control array and its index.
enum class GaiyouBox { GaiyoText, TextSiyou, TextGaiheki, Textgaibu, Text1 };

inline constexpr int kGaiyoTextCount = 15;
inline constexpr int kSiyouCount = 6;
inline constexpr int kQuickPickCount = 19;
inline constexpr int kKouhouOptCount = 3;
inline constexpr int kFutaiBox = 11;      // gaiyoText(11) 付帯設備, the name box of sheet list 10
inline constexpr int kFirstGaibuBox = 3;  // Textgaibu(3) to (10)
inline constexpr int kGaibuBoxCount = 8;
inline constexpr const char* kLocked = "Locked";

// The objectName of a box of a control array: "gaiyoText_5".
std::string GaiyouBoxName(GaiyouBox box, int index);

struct GaiyouControls {
    std::array<std::string, kGaiyoTextCount> gaiyoText;
    std::array<std::string, kSiyouCount> TextSiyou;
    std::array<std::string, 2> TextGaiheki;
    // Element i is Textgaibu(i + 3).
    std::array<std::string, kGaibuBoxCount> Textgaibu;
    std::array<bool, 2> TateguOption{};
    std::array<bool, kKouhouOptCount> KouhouOpt{};
    std::array<std::string, kKouhouOptCount> KouhouCaption{"在来工法", "２X４工法", "木質パネル工法"};
    std::string KouhouOpt0Tag;
    TaggedList BukkenCmb;
    ExteriorSheetLists sheets;  // SheetSelectCmb(3) to (10) and KeyCombo
    std::array<std::string, 2> Text1;
    bool updateEnabled = false;   // 更新(&A)
    bool command2Enabled = true;  // 図面参照(&S)
    bool okDefault = true;
    std::string quickPickTag = "18";  // label 0's tag: the highlighted label
    int tab = 0;
    // Controls hidden, by objectName; the edition keys change it.
    std::set<std::string> hidden{"KouhouOpt_2", "SSPanel1", "Command1_2"};
    // The control a step gave the focus to, by objectName; the form moves the focus and clears it.
    std::string focus;

    bool Visible(const std::string& name) const { return hidden.count(name) == 0; }
};

// What the dialog works on.
struct GaiyouContext {
    model::Plan& plan;
    EngineDatabase& db;
    platform::Prompt& prompt;
    std::filesystem::path dataFolder;
    bool sheetMenusHidden = true;
};

// An input box: prompt, title and default text in, the answer out ("" when cancelled).
using InputBoxAsk =
    std::function<std::string(std::string_view prompt, std::string_view title, std::string_view defaultText)>;

class GaiyouDialog {
  public:
    // The initialisation and the load steps of a dialog being loaded.
    explicit GaiyouDialog(GaiyouContext context);

    bool OK() const { return ok_; }
    void ButtonLock(bool lock) { c.command2Enabled = !lock; }

    void DataLoad();
    void DataClear();
    // 0 OK, 1 Cancel, 2 Update. True when the dialog hides; false when a step on the rows failed, which
    // leaves it open, the records as they were and OK false.
    bool Command1_Click(int index);
    // 図面参照(&S).
    platform::Status AreasFromDrawing(AreaCalcServices& services, QuantityState& state);
    void QuickPick(int index);
    // The pointer over a label: it turns blue, the one before grey; the labels to repaint come back.
    std::pair<int, int> HoverQuickPick(int index);

    // The focus entering a checked box remembers its value; leaving it runs the check, and a refusal
    // puts the remembered value back and asks for the focus again (false).
    void FocusIn(GaiyouBox box, int index);
    bool FocusOut(GaiyouBox box, int index);
    // A change of a box's text by the user.
    void TextChanged(GaiyouBox box, int index);
    // Key down and key up in a code box.
    void CodeBoxKey(bool down) { typing_ = down; }
    void RemarksFocus(bool in) { c.okDefault = !in; }

    void KouhouOptOn(int index);
    // The option's second gesture: only option 1 takes a new caption.
    void RenameKouhouOpt(int index, const InputBoxAsk& ask);
    void TateguOptionClick(int index);
    void BukkenCmbClick(int index);
    // `list` 3 to 10.
    void SheetSelectClick(int list, int index);
    void KeyComboClick(int index);
    void SelectTab(int tab);
    void ApplyEditionKey(std::string_view key);

    // The unload: Temp物件シート dropped.
    void Unload();

    const SummarySnapshot& snapshot() const { return snapshot_; }

    GaiyouControls c;

  private:
    void StoreIntoRecords();
    void ApplyDefaults();
    void SetBukkenCmbIndex(int index);
    void SetKeyComboValue(int32_t key);
    int OptionOn() const;
    std::string* Box(GaiyouBox box, int index);

    GaiyouContext x_;
    SummarySnapshot snapshot_;
    bool ok_ = false;
    bool typing_ = false;
    int16_t chosenKey_ = -1;
    std::filesystem::path preferencePath_;
    std::map<std::string, std::string> remembered_;
};

}  // namespace summary
