/*
 * Runs the host methods a script calls by name. LspClass::Call looks the name up in a table
 * without regard to case and hands the method its argument forms unevaluated; the method evaluates
 * those it needs, converts them to numbers, points or lists, and acts on the sheet store, the
 * console or the window. The forms must be in args_ before the call. The drawing methods share the
 * sheet store and its current layer: CadNewWorkspace yields a layer number, CadLine and CadPolygon
 * draw on that layer, CadDraw shows it in a form and CadDestroy releases it.
 */
#include "lisp/lisp_host.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lisp/lisp_console.h"
#include "lisp/lisp_eval.h"
#include "lisp/lisp_number.h"
#include "lisp/lisp_reader.h"
#include "model/point.h"
#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_page_numbers.h"

namespace lisp {
namespace {

// A layer's entry list counts in 16 bits; a script stops short of its end.
constexpr int16_t kLayerEntryRoom = std::numeric_limits<int16_t>::max() - 100;

using Method = LispResult<LispValue> (*)(HostServices& host, LispMachine& m, LispValue args);

// The n-th argument form (from 0); nil when missing.
LispResult<LispValue> FormAt(const LispMachine& m, LispValue args, int n) {
    LispValue p = args;
    for (int i = 0; i < n; ++i) {
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return LispCar(m, p);
}

// Evaluates the form anew at each call, so a method must ask for each argument once or its side
// effects are repeated.
LispResult<LispValue> EvalArg(LispMachine& m, LispValue args, int n) {
    KEST_LISP_ASSIGN(const LispValue form, FormAt(m, args, n));
    return LispEval(m, form);
}

// A number outside 16 bits is an overflow error and is not cut down to fit.
LispResult<int16_t> Int16Of(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const float f, LispNumValue(m, v));
    const std::optional<int16_t> n = platform::ToInt16(f);
    if (!n) return LispOverflowError();
    return *n;
}

// The value passes through a float, which holds every whole number exactly only up to 16,777,216.
LispResult<int32_t> Int32Of(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const float f, LispNumValue(m, v));
    const std::optional<int32_t> n = platform::ToInt32(f);
    if (!n) return LispOverflowError();
    return *n;
}

// The printed form of a value read as a 16-bit integer: a type error for a text that is no number.
LispResult<int16_t> PrintedInt16(const LispMachine& m, LispValue v) {
    KEST_LISP_ASSIGN(const std::string text, LispPrint(m, v));
    // Asked before the conversion, so that a text such as a symbol's name ends as a type error and
    // not as a number.
    if (!LispReadsAsNumber(text)) return LispTypeError();
    KEST_LISP_ASSIGN(const float f, LispNumberOf(text));
    const std::optional<int16_t> n = platform::ToInt16(f);
    if (!n) return LispOverflowError();
    return *n;
}

LispResult<model::SheetLayerIndex> CheckedLayer(const HostServices& host, int16_t n) {
    // With four layers in the table, 0 to 3 pass. The sign is tested too, since scripts may pass
    // any 16-bit number.
    if (n < 0 || n >= host.sheets.LayerTable.Count) return LispRangeError();
    return model::SheetLayerIndex{n};
}

// The layer is the first argument of the methods that use this, and its form is evaluated.
LispResult<model::SheetLayerIndex> LayerArg(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, 0));
    KEST_LISP_ASSIGN(const int16_t n, Int16Of(m, v));
    return CheckedLayer(host, n);
}

// nil gives the default; anything else its number in 16 or 32 bits.
LispResult<int16_t> Int16Arg(LispMachine& m, LispValue args, int n, int16_t fallback) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, n));
    if (v == kLispNil) return fallback;
    return Int16Of(m, v);
}

LispResult<int32_t> Int32Arg(LispMachine& m, LispValue args, int n, int32_t fallback) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, n));
    if (v == kLispNil) return fallback;
    return Int32Of(m, v);
}

// A dotted pair (x . y) of numbers.
LispResult<model::Point> PointOf(const LispMachine& m, LispValue v) {
    if (!LispIsCell(v)) return LispTypeError();
    KEST_LISP_ASSIGN(const LispValue x, LispCar(m, v));
    // The second coordinate is the cdr itself: (10 . 20) is x 10 and y 20, whereas in (10 20) the
    // cdr is the list (20).
    KEST_LISP_ASSIGN(const LispValue y, LispCdr(m, v));
    KEST_LISP_ASSIGN(const int32_t px, Int32Of(m, x));
    KEST_LISP_ASSIGN(const int32_t py, Int32Of(m, y));
    return model::Point{px, py};
}

LispResult<model::Point> PointArg(LispMachine& m, LispValue args, int n) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, n));
    return PointOf(m, v);
}

// The elements of a list, in order; a list that runs in a circle is a range error.
LispResult<std::vector<LispValue>> Elements(const LispMachine& m, LispValue list) {
    // Measuring first catches a ring before anything is collected, and gives the loop below a
    // fixed end.
    KEST_LISP_ASSIGN(const int32_t n, LispListLength(m, list));
    std::vector<LispValue> items;
    items.reserve(static_cast<size_t>(n));
    LispValue p = list;
    for (int32_t i = 0; i < n; ++i) {
        KEST_LISP_ASSIGN(const LispValue e, LispCar(m, p));
        items.push_back(e);
        KEST_LISP_ASSIGN(p, LispCdr(m, p));
    }
    return items;
}

LispStatus RoomForEntry(const HostServices& host, model::SheetLayerIndex layer) {
    // The limit is 32,767 less 100: a layer with 32,666 entries takes one more, one with 32,667 is
    // refused.
    if (host.sheets.LayerTable.At(layer).Count >= kLayerEntryRoom) return LispOverflowError();
    return {};
}

// Stands in the table for names that are accepted without effect. The argument forms are not
// evaluated, so their side effects do not happen either.
LispResult<LispValue> Nothing(HostServices&, LispMachine&, LispValue) {
    return kLispNil;
}

// The date comes from the host services at each call and is not kept. A float holds a year
// exactly.
LispResult<LispValue> GetNowYear(HostServices& host, LispMachine& m, LispValue) {
    return LispMakeNumber(m, static_cast<float>(host.today().year));
}
LispResult<LispValue> GetNowMonth(HostServices& host, LispMachine& m, LispValue) {
    return LispMakeNumber(m, static_cast<float>(host.today().month));
}
LispResult<LispValue> GetNowDay(HostServices& host, LispMachine& m, LispValue) {
    return LispMakeNumber(m, static_cast<float>(host.today().day));
}

// Takes no arguments; forms that are given stay unevaluated.
LispResult<LispValue> Diagnosis(HostServices& host, LispMachine&, LispValue) {
    host.desk.PulseWaitPointer();
    return kLispNil;
}

LispResult<LispValue> DebugListPrint(HostServices&, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue list, EvalArg(m, args, 0));
    KEST_LISP_ASSIGN(const std::vector<LispValue> items, Elements(m, list));
    for (const LispValue e : items) {
        // The text is dropped. What remains is the check: an element that cannot be printed ends
        // the call with its error.
        KEST_LISP_TRY(LispPrint(m, e));
    }
    return kLispNil;
}

LispResult<LispValue> CurPageNumber(HostServices& host, LispMachine& m, LispValue) {
    // Pages count from 0 in the store and from 1 for scripts, so the first page answers 1.
    return LispMakeNumber(m, static_cast<float>(sheet::GetSheetPageNo(host.sheets).value() + 1));
}

LispResult<LispValue> MaxPageNumber(HostServices& host, LispMachine& m, LispValue) {
    return LispMakeNumber(m, static_cast<float>(sheet::GetSheetPageCount(host.sheets)));
}

LispResult<LispValue> LDBPrint(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue list, EvalArg(m, args, 0));
    KEST_LISP_ASSIGN(const std::vector<LispValue> items, Elements(m, list));
    // All texts are made before the first is written, so an element that cannot be printed leaves
    // the log untouched.
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const LispValue e : items) {
        KEST_LISP_ASSIGN(std::string text, LispPrint(m, e));
        texts.push_back(std::move(text));
    }
    // Nothing is put between the elements; a script separates them with LDBSpace or LDBTerpri.
    for (const std::string& text : texts) host.desk.AddString(text);
    return kLispNil;
}

LispResult<LispValue> LDBTerpri(HostServices& host, LispMachine&, LispValue) {
    host.desk.AddString("\r\n");
    return kLispNil;
}

LispResult<LispValue> LDBSpace(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, 0));
    // Reads the printed form, so any value whose text is a number will do, even an atom that is
    // not flagged as one.
    KEST_LISP_ASSIGN(const int16_t n, PrintedInt16(m, v));
    // Never more than the log holds.
    const int32_t blanks = std::min<int32_t>(n, kConsoleLogCap);
    // Zero and negative counts write nothing; the test also keeps a negative number from becoming
    // a huge unsigned length.
    if (blanks > 0) host.desk.AddString(std::string(static_cast<size_t>(blanks), ' '));
    return kLispNil;
}

LispResult<LispValue> ShowTextSelectBox(HostServices& host, LispMachine&, LispValue) {
    // The callback may be unset, and calling an empty std::function would throw.
    if (host.window.showTextEditForm) host.window.showTextEditForm();
    return kLispNil;
}

// Below 32,764 entries the table may still grow. From there on a new layer needs a slot whose use
// count is 0, which takes a search through the whole table.
bool HasFreeLayerSlot(const model::SheetStore& sheets) {
    const model::SheetLayerTable& t = sheets.LayerTable;
    if (t.Count < std::numeric_limits<int16_t>::max() - 3) return true;
    for (model::SheetLayerIndex i{0}; i.value() < t.Count; ++i)
        if (t.At(i).UseCount == 0) return true;
    return false;
}

LispResult<LispValue> CadNewWorkspace(HostServices& host, LispMachine& m, LispValue) {
    // Asked beforehand, because NewTempSheetLayer returns a bare index and has no way to report a
    // full table.
    if (!HasFreeLayerSlot(host.sheets)) return LispOverflowError();
    const model::SheetLayerIndex layer = model::NewTempSheetLayer(host.sheets);
    // The layer is handed out as an atom named by its decimal number: layer 12 becomes the atom
    // 12.
    KEST_LISP_ASSIGN(const LispValue atom,
                     LispMakeAtom(m, std::to_string(layer.value()), LispInterning::Intern));
    // Still the layer for the host, but no number for arithmetic.
    return LispClearAtomFlags(m, atom);
}

LispResult<LispValue> CadDestroy(HostServices& host, LispMachine& m, LispValue args) {
    // This form is not evaluated: its own text must be the layer's number. A variable that holds
    // the number fails with a type error unless its name reads as a number.
    KEST_LISP_ASSIGN(const LispValue form, FormAt(m, args, 0));
    KEST_LISP_ASSIGN(const int16_t n, PrintedInt16(m, form));
    KEST_LISP_ASSIGN(const model::SheetLayerIndex layer, CheckedLayer(host, n));
    model::ReleaseSheetLayer(host.sheets, layer);
    return kLispNil;
}

// The arguments are layer, two points, width, dash and colour. The last three default to 1, 0 and
// 0.
LispResult<LispValue> CadLine(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const model::SheetLayerIndex layer, LayerArg(host, m, args));
    // The layer is current while the other forms are evaluated. The one before it is kept because
    // a drawing call may itself stand among another's arguments, and must hand the outer call its
    // layer back.
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(host.sheets, layer);
    KEST_LISP_ASSIGN(const model::Point p1, PointArg(m, args, 1));
    KEST_LISP_ASSIGN(const model::Point p2, PointArg(m, args, 2));
    KEST_LISP_ASSIGN(const int16_t width, Int16Arg(m, args, 3, 1));
    KEST_LISP_ASSIGN(const int16_t dash, Int16Arg(m, args, 4, 0));
    KEST_LISP_ASSIGN(const int32_t colour, Int32Arg(m, args, 5, 0));
    // Checked after all forms have been evaluated, since they may have added entries to the same
    // layer.
    KEST_LISP_TRY(RoomForEntry(host, layer));
    // The sheet takes colour before dash, the reverse of the script's order.
    sheet::AddSheetLine(host.sheets, p1, p2, width, colour, dash);
    model::SetCurSheetLayer(host.sheets, previous);
    return kLispNil;
}

// The arguments are layer, list of points, width, flags, line colour and fill colour. Every point
// is converted before anything is drawn, so one bad element leaves no partial polygon.
LispResult<LispValue> CadPolygon(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const model::SheetLayerIndex layer, LayerArg(host, m, args));
    const model::SheetLayerIndex previous = model::SetCurSheetLayer(host.sheets, layer);
    KEST_LISP_ASSIGN(const LispValue list, EvalArg(m, args, 1));
    KEST_LISP_ASSIGN(const std::vector<LispValue> items, Elements(m, list));
    std::vector<model::Point> points;
    points.reserve(items.size());
    for (const LispValue e : items) {
        KEST_LISP_ASSIGN(const model::Point p, PointOf(m, e));
        points.push_back(p);
    }
    KEST_LISP_ASSIGN(const int16_t width, Int16Arg(m, args, 2, 1));
    // A polygon is closed unless the script asks for flags of its own: three points give three edges.
    KEST_LISP_ASSIGN(const int16_t flags, Int16Arg(m, args, 3, model::kSheetPolyClosed));
    KEST_LISP_ASSIGN(const int32_t lineColour, Int32Arg(m, args, 4, 0));
    KEST_LISP_ASSIGN(const int32_t fillColour, Int32Arg(m, args, 5, 0));
    // As in CadLine, asked only once no form is left that could fill the layer further.
    KEST_LISP_TRY(RoomForEntry(host, layer));
    // A polygon the sheet refuses (under three points, no area) is dropped without a word.
    sheet::AddSheetPolygon(host.sheets, points, static_cast<int16_t>(points.size()), lineColour, fillColour,
                           width, flags);
    model::SetCurSheetLayer(host.sheets, previous);
    return kLispNil;
}

LispResult<LispValue> CadGroupStart(HostServices&, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const LispValue v, EvalArg(m, args, 0));
    // The number is checked and then dropped: a value that is no 16-bit number is an error, any
    // other has no effect.
    KEST_LISP_TRY(PrintedInt16(m, v));
    return kLispNil;
}

// The book goes whatever way CadDraw leaves, so no page of it keeps the scratch layer.
class PrintFormBookScope {
  public:
    // Keeps a reference, so the store must outlive the scope.
    explicit PrintFormBookScope(model::SheetStore& sheets) : sheets_(sheets) {}
    // Finds the book by name at the end and does not rely on an index taken when the scope began.
    ~PrintFormBookScope() { sheet::DeleteSheetBook(sheets_, sheet::FindSheetBook(sheets_, kPrintFormBook)); }
    // Not copyable, since each copy would delete the book once more.
    PrintFormBookScope(const PrintFormBookScope&) = delete;
    PrintFormBookScope& operator=(const PrintFormBookScope&) = delete;

  private:
    model::SheetStore& sheets_;
};

// Puts the layer on the only page added to a form book, shows that book in the window and deletes
// it afterwards.
LispResult<LispValue> CadDraw(HostServices& host, LispMachine& m, LispValue args) {
    KEST_LISP_ASSIGN(const model::SheetLayerIndex layer, LayerArg(host, m, args));
    model::SheetStore& sheets = host.sheets;
    model::SheetLayer& l = sheets.LayerTable.At(layer);
    // Refused at the top of the range, before anything is changed, because one more use would
    // overflow the 16-bit count. Normally a count of 1 goes to 2 here and returns to 1 with the
    // book's deletion.
    if (l.UseCount == std::numeric_limits<int16_t>::max()) return LispOverflowError();
    // The book's deletion releases the layer once: the extra use keeps it.
    ++l.UseCount;
    const model::SheetBookIndex book = sheet::GetSheetBook(sheets, kPrintFormBook);
    // Declared after the book is obtained and before the first step that can fail, so every return
    // from here on deletes it.
    const PrintFormBookScope scope(sheets);
    sheet::SheetBookAt(sheets, book).Mode = kPrintFormMode;
    sheet::AddSheetPage(sheets, book, layer);
    HostSheetWindow& w = host.window;
    // The platform's message is passed on as a host failure; the book goes with the scope.
    if (const platform::Status s = w.ChangeFormStyle(kPrintFormMode); !s)
        return LispError{kLispHostFailure, s.error().message};
    // Book, work layer and current layer are all set before the window is shown, so it opens on
    // this drawing.
    w.ChangeBook(kPrintFormBook);
    w.SetWorkLayer(layer);
    model::SetCurSheetLayer(sheets, layer);
    w.PageButton();
    // The book must last as long as this call runs; the scope deletes it only when the function
    // returns.
    w.ShowModal();
    return kLispNil;
}

// Names view string literals and methods are plain function pointers, so the table can be
// constexpr and owns nothing.
struct MethodRow {
    std::string_view name;
    Method run;
};

// In the class's interface order; SetArg is not callable by name.
constexpr MethodRow kMethods[] = {
    {"GetNowYear", GetNowYear},
    {"GetNowDay", GetNowDay},
    {"GetNowMonth", GetNowMonth},
    {"SendZumen", Nothing},
    {"Diagnosis", Diagnosis},
    {"ResetControls", Nothing},
    {"DebugListPrint", DebugListPrint},
    {"GetKenName", Nothing},
    {"CurPageNumber", CurPageNumber},
    {"MaxPageNumber", MaxPageNumber},
    {"LDBPrint", LDBPrint},
    {"LDBTerpri", LDBTerpri},
    {"LDBSpace", LDBSpace},
    {"ObjSetFocus", Nothing},
    {"SetComboList", Nothing},
    {"LoadCheckSheet", Nothing},
    {"GetGroupObject", Nothing},
    {"ShowTextSelectBox", ShowTextSelectBox},
    {"CadNewWorkspace", CadNewWorkspace},
    {"CadDestroy", CadDestroy},
    {"CadLine", CadLine},
    {"CadSelect", Nothing},
    {"CadDeleteSelected", Nothing},
    {"CadGroupStart", CadGroupStart},
    {"CadGroupEnd", Nothing},
    {"CadPolygon", CadPolygon},
    {"CadGetStart", Nothing},
    {"CadGetNext", Nothing},
    {"CadDraw", CadDraw},
};

// The sizes are compared first, because std::equal is given no end for b and would read past a
// shorter one.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char may
               // hold; hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The pointer leads into the static table and stays valid; nullptr means that no name matches.
// cadline finds CadLine.
const MethodRow* FindMethod(std::string_view name) {
    for (const MethodRow& row : kMethods)
        if (SameName(row.name, name)) return &row;
    return nullptr;
}

}  // namespace

HostDate LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1. The day already
    // counts from 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LispResult<LispValue> LspClass::Call(LispMachine& m, std::string_view name) {
    const MethodRow* row = FindMethod(name);
    // An unknown name fails before any argument form is evaluated.
    if (row == nullptr) return LispHostMemberError();
    // The method's own forms: a host call among them stores its own.
    const LispValue args = args_;
    return row->run(services_, m, args);
}

// True as well for names whose method does nothing, since they have rows of their own.
bool LspClass::Has(std::string_view name) {
    return FindMethod(name) != nullptr;
}

}  // namespace lisp
