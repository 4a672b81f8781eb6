/*
 * Runs the design summary dialog on a set of control states, c, with the plan in x_ behind it.
 * DataLoad takes a snapshot of the rows and copies the plan into the boxes; the event methods then
 * check and change the boxes, and StoreIntoRecords copies them back when OK or the update button
 * is pressed. Choosing a construction method, a settings file or a fitting key has effects beyond
 * its own control, so loading goes through the same click methods as the user does. Cancel
 * restores from the snapshot, which therefore has to last until Unload.
 */
#include "summary/design_summary_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "model/plan_file/block_tags.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/text_codec.h"
#include "summary/area_texts.h"
#include "summary/db_field_helpers.h"
#include "summary/design_summary_checks.h"
#include "summary/design_summary_defaults.h"
#include "summary/exterior_sheet_rows.h"
#include "summary/settings_files.h"
#include "summary/summary_log.h"

namespace summary {

using platform::Status;

namespace {

constexpr int kSiteBox = 5;
constexpr int kBuildingBox = 6;
constexpr int kTotalFloorBox = 7;
constexpr int kFloor1Box = 8;
constexpr int kFloor3Box = 10;
constexpr int kAtriumBox = 13;
constexpr int kVerandaBox = 14;
// Boxes that hold areas: they are checked by CheckAreaField, shown with two decimals and reset to
// "0.00".
constexpr std::array<int, 8> kAreaBoxes = {5, 6, 7, 8, 9, 10, 13, 14};
constexpr int kAreaItemOfFloor1 = 0;
// The sheet lists are numbered 3 to 10 as controls but 0 to 7 as elements; the last one belongs to
// the equipment box and the others to the exterior boxes.
constexpr int kSheetListFirst = 3;
constexpr int kSheetListLast = 10;
// Lengths of the two code boxes in characters, not bytes. They serve both as the limit in FocusOut
// and as the point where TextChanged moves the focus on.
constexpr std::array<std::size_t, 2> kCodeBoxLength = {5, 6};
constexpr const char* kInputErrorTitle = "Varnello ｴﾗｰ";

bool IsAreaBox(int index) {
    return std::find(kAreaBoxes.begin(), kAreaBoxes.end(), index) != kAreaBoxes.end();
}

// Compares byte by byte, so names differing in more than the case tolower folds do not match. The
// casts keep tolower defined for the high bytes of UTF-8 text.
bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) ==
                      std::tolower(static_cast<unsigned char>(q));
           });
}

// Full-width ASCII (U+FF01-U+FF5E) and the ideographic space as their half-width forms.
std::string HalfWidth(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            // Joins the payload bits of a three-byte UTF-8 character. Full-width A is EF BC A1,
            // which gives 0xFF21; the shift below turns that into 0x41, the plain A.
            const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if (cp >= 0xFF01 && cp <= 0xFF5E) {
                out.push_back(static_cast<char>(cp - 0xFF01 + 0x21));
                // Skips the two continuation bytes; the loop's own step passes the lead byte.
                i += 2;
                continue;
            }
        }
        // E3 80 80 is the ideographic space, U+3000, which lies outside the range handled above.
        if (b0 == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x80) {
            out.push_back(' ');
            i += 2;
            continue;
        }
        // Bytes of other characters are copied one at a time, which leaves multi-byte characters
        // whole.
        out.push_back(text[i]);
    }
    return out;
}

// Counts the bytes that are not of the form 10xxxxxx, that is, one per UTF-8 character: a kanji of
// three bytes followed by "1" counts as 2.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Ties the index of a TextSiyou box to its record field, with the slope at 0. The order has to
// match the boxes, since loading, clearing and storing all go through it. The index is not
// checked, and the pointer is good only as long as the record lives.
float* FloatValue(model::BukkenRecord& b, int i) {
    std::array<float*, kSiyouCount> values = {&b.Koubai, &b.NokiNode, &b.Noki3, &b.Noki2, &b.Noki1, &b.Kiso};
    return values[static_cast<std::size_t>(i)];
}

// Edition keys and the controls they switch.
struct EditionKey {
    std::string_view key;
    bool show;
    std::vector<std::string_view> controls;
};
// MORV_PAN lists a part of what EDNOSH hides. Applying EDNOSH and then MORV_PAN leaves the
// settings file list with its label, Command3, Command4 and FrameTategu hidden; the reverse order
// would hide everything in the EDNOSH list.
const std::vector<EditionKey>& EditionKeys() {
    static const std::vector<EditionKey> keys = {
        {"EDNOSH",
         false,
         {"LabelBukkenCmb", "BukkenCmb", "KouhouOpt_0", "KouhouOpt_1", "LabelKouhou", "gaiyoText_4",
          "LabelFutai", "gaiyoText_11", "SheetSelectCmb_10", "Command4", "Command3", "FrameTateguWaku",
          "FrameGaibu", "FrameTategu"}},
        {"MORV_PAN",
         true,
         {"KouhouOpt_0", "KouhouOpt_1", "LabelKouhou", "gaiyoText_4", "LabelFutai", "gaiyoText_11",
          "SheetSelectCmb_10", "FrameTateguWaku", "FrameGaibu"}},
    };
    return keys;
}

void ShowInputError(platform::Prompt& prompt, int code) {
    prompt.Message(FieldCheckMessage(code), platform::PromptIcon::Warning, platform::PromptButtons::Ok,
                   kInputErrorTitle);
}

}  // namespace

// The result is the one identity of a box across the dialog: focus targets, remembered texts and
// the hidden set all use it, so its spelling has to agree with the control names in EditionKeys.
std::string GaiyouBoxName(GaiyouBox box, int index) {
    switch (box) {
        case GaiyouBox::GaiyoText:
            return "gaiyoText_" + std::to_string(index);
        case GaiyouBox::TextSiyou:
            return "TextSiyou_" + std::to_string(index);
        case GaiyouBox::TextGaiheki:
            return "TextGaiheki_" + std::to_string(index);
        case GaiyouBox::Textgaibu:
            return "Textgaibu_" + std::to_string(index);
        case GaiyouBox::Text1:
            return "Text1_" + std::to_string(index);
    }
    return {};
}

// The preference path is built from x_ because context has already been moved from. This needs x_
// to be declared before preferencePath_, as members are initialized in declaration order.
GaiyouDialog::GaiyouDialog(GaiyouContext context)
    : x_(std::move(context)), preferencePath_(PreferencePath(x_.dataFolder)) {
    typing_ = false;
    if (x_.sheetMenusHidden) {
        ApplyEditionKey("EDNOSH");
        ApplyEditionKey("MORV_PAN");
    }
    // A database that cannot be reached leaves the lists empty; the row steps report it.
    if (Status s = FillKeyList(x_.db, c.sheets.keys); !s)
        platform::LogRefusal(LogCategory(), "fitting key list", s.error());
    // The caption has to be read before DataLoad, which may copy it into the method box.
    c.KouhouCaption[1] = LoadKouhou2Name(x_.dataFolder, c.KouhouCaption[1]);
    if (Status s = FillExteriorSheetLists(x_.db, c.sheets); !s)
        platform::LogRefusal(LogCategory(), "exterior sheet lists", s.error());
    c.tab = 0;
    c.okDefault = true;
}

// Returns a pointer into the dialog's own state, so writing through it changes the box. An index
// outside the box array gives nullptr, which FocusIn and FocusOut take as nothing to do.
std::string* GaiyouDialog::Box(GaiyouBox box, int index) {
    const auto at = [index](auto& array) -> std::string* {
        if (index < 0 || index >= static_cast<int>(array.size())) return nullptr;
        return &array[static_cast<std::size_t>(index)];
    };
    switch (box) {
        case GaiyouBox::GaiyoText:
            return at(c.gaiyoText);
        case GaiyouBox::TextSiyou:
            return at(c.TextSiyou);
        case GaiyouBox::TextGaiheki:
            return at(c.TextGaiheki);
        case GaiyouBox::Textgaibu:
            // The exterior boxes are numbered from kFirstGaibuBox while their array starts at 0,
            // so the range is checked before the shift.
            if (index < kFirstGaibuBox || index >= kFirstGaibuBox + kGaibuBoxCount) return nullptr;
            return &c.Textgaibu[static_cast<std::size_t>(index - kFirstGaibuBox)];
        case GaiyouBox::Text1:
            return at(c.Text1);
    }
    return nullptr;
}

int GaiyouDialog::OptionOn() const {
    for (int i = 0; i < kKouhouOptCount; ++i)
        if (c.KouhouOpt[static_cast<std::size_t>(i)]) return i;
    return -1;
}

// Fills the controls from the plan. The order matters: the method is set before the settings file,
// because choosing a method rebuilds the file list, and the chosen file is then looked up in that
// new list.
void GaiyouDialog::DataLoad() {
    model::Plan& plan = x_.plan;
    const model::BukkenRecord& b = plan.BukkenData;
    // The rows' snapshot failing is shown by its step; Cancel then finds the copy as it was.
    static_cast<void>(TakeSnapshot(x_.db, plan, snapshot_, x_.prompt));
    snapshot_.SetName = plan.wide.Kouhou.KouhouSetName;

    for (int i = 0; i < kGaiyoTextCount; ++i)
        c.gaiyoText[static_cast<std::size_t>(i)] = b.Texts[static_cast<std::size_t>(i)];
    for (int i : kAreaBoxes) {
        std::string& t = c.gaiyoText[static_cast<std::size_t>(i)];
        // A text that is no number is shown as it stands; "52.5" becomes "52.50".
        if (std::optional<double> v = FieldNumber(t)) t = platform::FixedText(*v, 2);
    }
    // FloatValue needs a record it may change, and the plan's is const here, so it gets a copy.
    model::BukkenRecord copy = b;
    for (int i = 0; i < kSiyouCount; ++i)
        c.TextSiyou[static_cast<std::size_t>(i)] = SingleText(*FloatValue(copy, i));
    // Replaces the general form written by the loop, so that a slope of 4 shows as "4.0" and not
    // "4".
    c.TextSiyou[0] = platform::FixedText(static_cast<double>(b.Koubai), 1);
    for (int i = 0; i < kGaibuBoxCount; ++i)
        c.Textgaibu[static_cast<std::size_t>(i)] = b.Gaibu[static_cast<std::size_t>(i)];
    c.TateguOption = {b.TateguOption[0] != 0, b.TateguOption[1] != 0};
    c.TextGaiheki = {std::to_string(b.DouHeight), std::to_string(b.DouSasi)};

    SelectExteriorSheets(c.sheets, plan.wide.Kouhou);

    const int16_t method = plan.wide.Kouhou.KouhouMethod;
    if (method != 0) {
        // While the tag is kLocked, KouhouOptOn leaves the method box alone. Without it, selecting
        // the option would overwrite the text stored in the plan with the caption; the caption is
        // put in below only when that text is empty.
        c.KouhouOpt0Tag = kLocked;
        if (method >= 1 && method <= kKouhouOptCount) KouhouOptOn(method - 1);
        c.KouhouOpt0Tag.clear();
        const int on = OptionOn();
        if (on >= 0 && c.gaiyoText[4].empty()) c.gaiyoText[4] = c.KouhouCaption[static_cast<std::size_t>(on)];
    } else {
        // A plan without a method gets the first option, and the method box takes its caption
        // because the tag is not locked.
        KouhouOptOn(0);
    }

    TaggedList& files = c.BukkenCmb;
    const int count = files.entries.Count();
    if (count >= 2) files.selected = -1;
    // With two or more files a name has to match, or nothing is selected; a single file is taken
    // whatever its name. With an empty list the target 0 is turned into -1 by SetBukkenCmbIndex.
    int target = count >= 2 ? -1 : 0;
    for (int i = 0; i < count; ++i)
        if (SameNoCase(files.entries.ItemText(i), plan.wide.Kouhou.KouhouSetName)) target = i;
    // The tag goes to SelectSettingsFile along with the list, so it has to be set before the
    // selection that may trigger the click. It is set to "-1" once that selection is done.
    files.tag = plan.wide.BukkenSheetDirty != 0 ? std::string() : plan.wide.Kouhou.KouhouSetName;
    SetBukkenCmbIndex(target);
    files.tag = "-1";

    chosenKey_ = plan.wide.TateguKeyFilter;
    // chosenKey_ is set first and stays at the plan's value even when the key is not in the list,
    // because SetKeyComboValue then does nothing.
    c.sheets.keys.selected = -1;
    SetKeyComboValue(chosenKey_);
}

// Selecting by code behaves like a click only when the selection changes. Callers that need the
// click for an index already selected first set selected to -1, as KouhouOptOn does.
void GaiyouDialog::SetBukkenCmbIndex(int index) {
    TaggedList& files = c.BukkenCmb;
    if (index < -1 || index >= files.entries.Count()) index = -1;
    if (index == files.selected) return;
    files.selected = index;
    if (index >= 0) BukkenCmbClick(index);
}

// Takes the first entry with this key. An unknown key leaves both the selection and chosenKey_ as
// they were.
void GaiyouDialog::SetKeyComboValue(int32_t key) {
    TaggedList& keys = c.sheets.keys;
    for (int i = 0; i < keys.entries.Count(); ++i) {
        if (keys.entries.items[static_cast<std::size_t>(i)].second == key) {
            KeyComboClick(i);
            return;
        }
    }
}

// Resets the plan for a new summary, then lays the stored defaults over it. It changes records and
// lists but not the text boxes, which DataLoad fills.
void GaiyouDialog::DataClear() {
    model::Plan& plan = x_.plan;
    model::BukkenRecord& b = plan.BukkenData;
    for (std::string& t : b.Texts) t.clear();
    for (int i = 0; i < kSiyouCount; ++i) *FloatValue(b, i) = 0.0f;
    b.SpareSingle = 0.0f;
    for (std::string& g : b.Gaibu) g.clear();
    b.TateguOption = {0, 0};
    for (int i : kAreaBoxes) b.Texts[static_cast<std::size_t>(i)] = "0.00";

    model::KouhouRecord& k = plan.wide.Kouhou;
    // Has to come before LoadGaiyouPreferences, which writes the method and set name into this
    // record; afterwards it would wipe them.
    k = model::KouhouRecord{};
    k.KouhouItemIds.assign(1, 0);
    k.DefaultSheetTable.assign(1, model::DefaultSheetEntry{});

    LoadGaiyouPreferences(x_.dataFolder, plan);
    // The options are held as 0 for off and -1 for on, so the second one starts on.
    b.TateguOption = {0, -1};
    static_cast<void>(RefreshBukkenSheet(x_.db, x_.prompt));
    ResetExteriorSheetLists(c.sheets);
    chosenKey_ = -1;
    plan.wide.TateguKeyFilter = -1;
    c.sheets.keys.selected = c.sheets.keys.entries.Count() > 0 ? 0 : -1;
    plan.wide.BukkenSheetDirty = 0;
    snapshot_.BukkenSheetDirty = 0;
    ResetExteriorSheetLists(c.sheets);
}

// Copies the boxes into the plan. Command1_Click calls it only after the exterior rows are
// rebuilt, so a failure there leaves these fields untouched.
void GaiyouDialog::StoreIntoRecords() {
    model::Plan& plan = x_.plan;
    model::BukkenRecord& b = plan.BukkenData;
    for (int i = 0; i < kGaiyoTextCount; ++i)
        b.Texts[static_cast<std::size_t>(i)] = c.gaiyoText[static_cast<std::size_t>(i)];
    // A box that holds no number (its check refused it) keeps the record's value.
    for (int i = 0; i < kSiyouCount; ++i)
        if (std::optional<double> v = FieldNumber(c.TextSiyou[static_cast<std::size_t>(i)]))
            *FloatValue(b, i) = static_cast<float>(*v);
    for (int i = 0; i < kGaibuBoxCount; ++i)
        b.Gaibu[static_cast<std::size_t>(i)] = c.Textgaibu[static_cast<std::size_t>(i)];
    const std::array<int16_t*, 2> band = {&b.DouHeight, &b.DouSasi};
    for (std::size_t i = 0; i < band.size(); ++i) {
        // Checking again gives the normalized text. It holds a whole number within 16 bits, so
        // neither stoi nor the cast can overflow; a refused text leaves the record as it is.
        const FieldCheck checked = CheckBandField(c.TextGaiheki[i]);
        if (checked.ok()) *band[i] = static_cast<int16_t>(std::stoi(checked.shown));
    }
    b.TateguOption = {static_cast<int16_t>(c.TateguOption[0] ? -1 : 0),
                      static_cast<int16_t>(c.TateguOption[1] ? -1 : 0)};
    plan.wide.TateguKeyFilter = chosenKey_;
}

// Needs both a sheet table and an engine database path. A failure goes to the log only, so it does
// not stop OK or the update button.
void GaiyouDialog::ApplyDefaults() {
    const std::vector<model::DefaultSheetEntry>& table = x_.plan.wide.Kouhou.DefaultSheetTable;
    if (table.empty() || x_.db.EngineDbPath.empty()) return;
    // Rows whose names no longer match are skipped by design, as after a plan read.
    if (Status s = ApplyPlanDefaultSheets(x_.db.EngineDbPath, table); !s)
        platform::LogRefusal(LogCategory(), "default sheets", s.error());
}

// Index 0 is OK, 1 is Cancel and 2 updates the plan while the dialog stays in use. The return
// value tells whether the steps went through, while ok_ tells whether the input was accepted, so a
// successful Cancel returns true with ok_ false.
bool GaiyouDialog::Command1_Click(int index) {
    model::Plan& plan = x_.plan;
    // What a failed step on the rows puts back.
    const model::BukkenRecord bukken = plan.BukkenData;
    const model::KouhouRecord kouhou = plan.wide.Kouhou;
    const int16_t keyFilter = plan.wide.TateguKeyFilter;
    const int16_t dirty = plan.wide.BukkenSheetDirty;
    // Puts back the plan in memory from the copies above and returns false, so a failing step can
    // return its result directly. The copies have to be taken before any step changes the plan.
    const auto putBack = [&] {
        plan.BukkenData = bukken;
        plan.wide.Kouhou = kouhou;
        plan.wide.TateguKeyFilter = keyFilter;
        plan.wide.BukkenSheetDirty = dirty;
        ok_ = false;
        return false;
    };
    switch (index) {
        case 0: {
            if (!RebuildExteriorSheetRows(x_.db, plan, snapshot_, c.sheets, x_.prompt)) return putBack();
            StoreIntoRecords();
            ApplyDefaults();
            // A failed write of the defaults is logged and OK goes on, as the plan itself does not
            // depend on it.
            if (Status s = SaveGaiyouPreferences(x_.dataFolder, plan.BukkenData, c.KouhouCaption[1]); !s)
                platform::LogRefusal(LogCategory(), "design summary defaults", s.error());
            if (!ReloadRoomSheets(x_.db, plan, snapshot_, x_.prompt)) return putBack();
            if (!ReloadFittingFrames(x_.db, plan, snapshot_, x_.prompt)) return putBack();
            ok_ = true;
            return true;
        }
        case 1:
            if (!RestoreOnCancel(x_.db, plan, snapshot_, x_.prompt)) return putBack();
            ok_ = false;
            return true;
        case 2:
            if (!RebuildExteriorSheetRows(x_.db, plan, snapshot_, c.sheets, x_.prompt)) return putBack();
            StoreIntoRecords();
            ApplyDefaults();
            // Edits turn the button on again through updateEnabled. Unlike OK, this branch neither
            // saves the defaults nor reloads the room sheets and fitting frames.
            c.updateEnabled = false;
            return true;
        default:
            return false;
    }
}

// Replaces the area boxes with values calculated from the drawing. It writes the boxes directly,
// so it sets updateEnabled itself; the plan's texts change only when StoreIntoRecords runs.
Status GaiyouDialog::AreasFromDrawing(AreaCalcServices& services, QuantityState& state) {
    KEST_TRY(CalcMensekiList(x_.plan, state, services));
    const AreaItemTable& items = *state.AreaItems;
    const auto cut = [&items](int n) {
        return static_cast<float>(CutHundredths(items[static_cast<std::size_t>(n)]));
    };
    const auto text = [](float v) { return platform::FixedText(static_cast<double>(v), 2); };
    c.gaiyoText[kBuildingBox] = text(cut(ItemBuilding));
    // The total adds the areas already cut to hundredths, so it agrees with the floor boxes:
    // 52.17, 41.40 and 0.00 give 93.57.
    float total = 0.0f;
    for (int floor = 0; floor < 3; ++floor) {
        const float area = cut(kAreaItemOfFloor1 + floor);
        c.gaiyoText[static_cast<std::size_t>(kFloor1Box + floor)] = text(area);
        total += area;
    }
    c.gaiyoText[kAtriumBox] = text(cut(ItemAtrium));
    c.gaiyoText[kTotalFloorBox] = text(total);
    // Veranda and balcony share one box; each is cut before they are added.
    c.gaiyoText[kVerandaBox] = text(cut(ItemVeranda) + cut(ItemBalcony));
    // A plan without a measured site keeps the site area the user typed.
    const float site =
        static_cast<float>(CutSingleHundredths(static_cast<float>(services.GetShikichiMenseki())));
    if (site != 0.0f) c.gaiyoText[kSiteBox] = text(site);
    c.focus = GaiyouBoxName(GaiyouBox::GaiyoText, kFloor3Box);
    c.updateEnabled = true;
    return {};
}

void GaiyouDialog::QuickPick(int index) {
    if (index < 0 || index >= kQuickPickCount) return;
    // The reference lets QuickPickText see the present content and then replace it, so a pick can
    // depend on what the box holds.
    std::string& box = c.gaiyoText[static_cast<std::size_t>(QuickPickBox(index))];
    box = QuickPickText(index, box);
    c.updateEnabled = true;
}

// Returns the label left and the label entered, so the caller can restore one and mark the other.
// An empty tag reads as 0 through atoi.
std::pair<int, int> GaiyouDialog::HoverQuickPick(int index) {
    const int before = std::atoi(c.quickPickTag.c_str());
    c.quickPickTag = std::to_string(index);
    return {before, index};
}

// Keeps the text the box had on entry; FocusOut puts it back when the new text is refused.
void GaiyouDialog::FocusIn(GaiyouBox box, int index) {
    if (const std::string* text = Box(box, index)) remembered_[GaiyouBoxName(box, index)] = *text;
}

// Returns true when the focus may leave. A refused text brings a message, the earlier text and the
// focus back to the box; an accepted one is replaced by its normalized form.
bool GaiyouDialog::FocusOut(GaiyouBox box, int index) {
    std::string* text = Box(box, index);
    if (text == nullptr) return true;
    const std::string name = GaiyouBoxName(box, index);
    // Without an earlier FocusIn the present text stands in, so a refusal leaves it unchanged.
    const std::string before = remembered_.count(name) != 0 ? remembered_[name] : *text;
    if (box == GaiyouBox::Text1) {
        *text = HalfWidth(*text);
        if (CharacterCount(*text) <= kCodeBoxLength[static_cast<std::size_t>(index)]) return true;
        x_.prompt.Message("不正な値が入力されました。", platform::PromptIcon::Warning);
        *text = before;
        c.focus = name;
        return false;
    }
    FieldCheck checked;
    if (box == GaiyouBox::GaiyoText && (index == 0 || index == 1)) {
        checked = CheckNameField(*text);
    } else if (box == GaiyouBox::GaiyoText && IsAreaBox(index)) {
        checked = CheckAreaField(*text);
    } else if (box == GaiyouBox::TextSiyou) {
        // Box 0 is the slope, which may be negative; the others are lengths that have to be above
        // 0.
        checked = index == 0 ? CheckKoubaiField(*text) : CheckHeightField(*text);
    } else if (box == GaiyouBox::TextGaiheki) {
        checked = CheckBandField(*text);
    } else {
        return true;  // zoning, fire zone, method, equipment and remarks are not checked
    }
    if (checked.ok()) {
        *text = checked.shown;
        // The accepted text becomes the one a later refusal falls back to.
        remembered_[name] = *text;
        return true;
    }
    ShowInputError(x_.prompt, checked.code);
    *text = before;
    c.focus = name;
    return false;
}

void GaiyouDialog::TextChanged(GaiyouBox box, int index) {
    if (box != GaiyouBox::Text1) {
        c.updateEnabled = true;
        return;
    }
    // Changes to the code boxes count only while typing_ is set; otherwise they neither enable the
    // update nor move the focus.
    if (!typing_) return;
    c.updateEnabled = true;
    const std::size_t length = CharacterCount(c.Text1[static_cast<std::size_t>(index)]);
    // A full box passes the focus on: the fifth character in the first code box leads to the
    // second, and the sixth there leads to the method box.
    if (index == 0 && length >= kCodeBoxLength[0]) c.focus = GaiyouBoxName(GaiyouBox::Text1, 1);
    if (index == 1 && length >= kCodeBoxLength[1]) c.focus = GaiyouBoxName(GaiyouBox::GaiyoText, 4);
}

// Selects one method and rebuilds the settings file list for it. The options have to be set before
// the list selection, because BukkenCmbClick asks OptionOn for the method. Methods are stored from
// 1, so option 0 is method 1.
void GaiyouDialog::KouhouOptOn(int index) {
    if (index < 0 || index >= kKouhouOptCount) return;
    for (int i = 0; i < kKouhouOptCount; ++i) c.KouhouOpt[static_cast<std::size_t>(i)] = i == index;
    if (c.KouhouOpt0Tag != kLocked) c.gaiyoText[4] = c.KouhouCaption[static_cast<std::size_t>(index)];
    FillSettingsFileList(x_.dataFolder, static_cast<int16_t>(index + 1), c.BukkenCmb.entries);
    // Clearing the selection makes the next call count as a change, so a single file is clicked
    // even if index 0 was selected before. With two or more files the choice is left open.
    c.BukkenCmb.selected = -1;
    SetBukkenCmbIndex(c.BukkenCmb.entries.Count() >= 2 ? -1 : 0);
    x_.plan.wide.Kouhou.KouhouMethod = static_cast<int16_t>(index + 1);
    c.updateEnabled = true;
}

// Only option 1 can be renamed. The question repeats until the name fits 20 bytes or the answer is
// empty, which keeps the old caption. The new caption reaches Preference.ini with OK.
void GaiyouDialog::RenameKouhouOpt(int index, const InputBoxAsk& ask) {
    if (index != 1 || !ask) return;
    std::string proposed = c.KouhouCaption[1];
    for (;;) {
        const std::string answer = ask("工法名入力（全角10文字まで）", "工法名編集", proposed);
        if (answer.empty()) return;
        if (FitsByteLength(answer, 20)) {
            c.KouhouCaption[1] = answer;
            return;
        }
        x_.prompt.Message("工法名が長すぎます。", platform::PromptIcon::Warning, platform::PromptButtons::Ok,
                          "注意");
        // The refused name is offered again, so the user can shorten it instead of retyping it.
        proposed = answer;
    }
}

void GaiyouDialog::TateguOptionClick(int index) {
    if (index < 0 || index > 1) return;
    c.TateguOption = {index == 0, index == 1};
    c.updateEnabled = true;
}

void GaiyouDialog::BukkenCmbClick(int index) {
    TaggedList& files = c.BukkenCmb;
    if (index < 0 || index >= files.entries.Count()) return;
    files.selected = index;
    const int on = OptionOn();
    // The exterior texts and, in the last place, the equipment text travel as one array. They are
    // copied back after the call, so names changed by SelectSettingsFile show in the boxes.
    std::array<std::string, kExteriorListCount> names;
    for (int i = 0; i < kExteriorListCount - 1; ++i)
        names[static_cast<std::size_t>(i)] = c.Textgaibu[static_cast<std::size_t>(i)];
    names[kExteriorListCount - 1] = c.gaiyoText[kFutaiBox];
    SelectSettingsFile(
        x_.db, x_.plan,
        {x_.dataFolder, static_cast<int16_t>(on < 0 ? 0 : on + 1), files.entries.ItemText(index)}, c.sheets,
        files, names, x_.prompt);
    for (int i = 0; i < kExteriorListCount - 1; ++i)
        c.Textgaibu[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(i)];
    c.gaiyoText[kFutaiBox] = names[kExteriorListCount - 1];
}

void GaiyouDialog::SheetSelectClick(int list, int index) {
    if (list < kSheetListFirst || list > kSheetListLast) return;
    // List 3 is element 0 and list 10 is element 7. When no name comes back, the box keeps its
    // text.
    const int element = list - kSheetListFirst;
    std::optional<std::string> name = SheetListSelected(c.sheets, element, index, x_.plan.wide.Kouhou);
    if (!name) return;
    if (list == kSheetListLast)
        c.gaiyoText[kFutaiBox] = *name;
    else
        c.Textgaibu[static_cast<std::size_t>(element)] = *name;
    c.updateEnabled = true;
}

void GaiyouDialog::KeyComboClick(int index) {
    // The key is held in chosenKey_ and reaches the plan only through StoreIntoRecords. A click
    // that yields no key keeps the earlier choice.
    if (std::optional<int32_t> key = SelectKey(c.sheets.keys, index)) chosenKey_ = static_cast<int16_t>(*key);
}

void GaiyouDialog::SelectTab(int tab) {
    c.tab = tab;
    const std::string target =
        tab == 0 ? GaiyouBoxName(GaiyouBox::GaiyoText, 0) : GaiyouBoxName(GaiyouBox::TextSiyou, 0);
    // The first box of a tab may be hidden by an edition key; the focus then stays where it was.
    if (c.Visible(target)) c.focus = target;
}

// Keys work on one shared set of hidden names, so the key applied last decides for a control named
// by both. An unknown key changes nothing.
void GaiyouDialog::ApplyEditionKey(std::string_view key) {
    for (const EditionKey& k : EditionKeys()) {
        if (k.key != key) continue;
        for (std::string_view control : k.controls) {
            if (k.show)
                c.hidden.erase(std::string(control));
            else
                c.hidden.insert(std::string(control));
        }
    }
}

// Belongs after the last Command1_Click, since Cancel still needs the snapshot.
void GaiyouDialog::Unload() {
    static_cast<void>(DropSnapshotTable(x_.db, x_.prompt));
}

}  // namespace summary
