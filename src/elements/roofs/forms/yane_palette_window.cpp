/*
 * Stands between the editor, which knows only a roof palette, and the Qt window that holds the
 * input boxes. Getters and setters go through Form(), which builds the window on demand from the
 * current editor's plan, and Read and Write supply the fallback when there is no editor. The
 * window reaches back through callbacks that look up the editor anew at each call. Registration
 * puts a single adapter into the registry, which keeps it alive for the side palette entry that
 * points to it.
 */
#include "elements/roofs/forms/yane_palette_window.h"

#include <QPointer>
#include <cmath>
#include <limits>
#include <memory>

#include "editor/editor.h"
#include "editor/redraw/rubber_band.h"
#include "elements/roofs/forms/yane_select_form.h"
#include "elements/roofs/yane_palette.h"
#include "model/plan.h"

namespace roofs {
namespace {

// Hide, IsVisible, ChangeKai and GetChangeMode act only on a window that already exists; the other
// queries and the setters may create one, hidden until Show.
class YanePaletteWindow final : public YanePalette {
  public:
    YanePaletteWindow(std::function<editor::Editor*()> editorOf, QWidget* owner,
                      std::function<model::Point()> canvasScreenPos)
        : editorOf_(std::move(editorOf)), owner_(owner), canvasScreenPos_(std::move(canvasScreenPos)) {}
    // The owner widget may have destroyed the window first; the QPointer is then null and the
    // delete does nothing.
    ~YanePaletteWindow() override { delete form_.data(); }

    void Show() override {
        if (YaneSelectForm* f = Form()) {
            f->show();
            f->raise();
        }
    }
    void Hide() override {
        if (form_) form_->hide();
    }
    // Deleting clears the QPointer, so the next call through Form() builds a fresh window and
    // typed values are lost.
    void Unload() override { delete form_.data(); }
    bool IsVisible() const override { return form_ && form_->isVisible(); }

    void ChangeKai() override {
        if (form_) form_->ChangeKai();
    }
    int16_t GetChangeMode() const override { return form_ ? form_->GetChangeMode() : 0; }
    double GetNokiHeight() const override { return Read(&YaneSelectForm::GetNokiHeight); }
    double GetNokiKoubai() const override { return Read(&YaneSelectForm::GetNokiKoubai); }
    double GetNokinode() const override { return Read(&YaneSelectForm::GetNokinode); }
    // Without an editor the answer is true, unlike the zero or empty fallback of the other
    // getters. Form() comes first because it sets form_, which the right side uses.
    bool GetMakeYaneFlag() const override { return Form() == nullptr || form_->GetMakeYaneFlag(); }
    int16_t GetSuiheiNokiUra() const override { return Form() != nullptr ? form_->GetSuiheiNokiUra() : 0; }
    double GetKoubai() const override { return Read(&YaneSelectForm::GetKoubai); }
    void YaneInputState(int16_t step) override {
        if (YaneSelectForm* f = Form()) f->YaneInputState(step);
    }
    std::string GetMode() const override { return Form() != nullptr ? form_->GetMode() : std::string(); }
    double GetDoumaKoubai() const override { return Read(&YaneSelectForm::GetDoumaKoubai); }
    double GetDoumaHigh() const override { return Read(&YaneSelectForm::GetDoumaHigh); }
    double GetDoumaWidth() const override { return Read(&YaneSelectForm::GetDoumaWidth); }
    double GetEntotuSize() const override { return Read(&YaneSelectForm::GetEntotuSize); }
    double GetEntotuHeight() const override { return Read(&YaneSelectForm::GetEntotuHeight); }
    double GetRoofWindWidth() const override { return Read(&YaneSelectForm::GetRoofWindWidth); }
    double GetRoofWindHeight() const override { return Read(&YaneSelectForm::GetRoofWindHeight); }
    double GetKerabanode() const override { return Read(&YaneSelectForm::GetKerabanode); }
    void SetNokiHeight(int32_t v) override {
        Write([v](YaneSelectForm& f) { f.SetNokiHeight(v); });
    }
    void SetNokiKoubai(float v) override {
        Write([v](YaneSelectForm& f) { f.SetNokiKoubai(v); });
    }
    void SetNokiNode(int32_t v) override {
        Write([v](YaneSelectForm& f) { f.SetNokiNode(v); });
    }
    void SetSuiheiNokiUra(int16_t v) override {
        Write([v](YaneSelectForm& f) { f.SetSuiheiNokiUra(v); });
    }
    void SetMakeYaneFlag(int16_t v) override {
        Write([v](YaneSelectForm& f) { f.SetMakeYaneFlag(v); });
    }
    void SetNokiChangeMode(bool on) override {
        Write([on](YaneSelectForm& f) { f.SetNokiChangeMode(on); });
    }
    void SetYaneChangeMode(bool on) override {
        Write([on](YaneSelectForm& f) { f.SetYaneChangeMode(on); });
    }
    bool IsAcceptable() const override { return Form() != nullptr && form_->IsAcceptable(); }

  private:
    // The window is made when a command first needs it.
    YaneSelectForm* Form() const {
        if (form_) return form_.data();
        editor::Editor* e = editorOf_();
        // Callers must expect null here; nothing is cached, so a later call tries again.
        if (e == nullptr) return nullptr;
        // nokiLevel below keeps this pointer for the window's whole life, so the plan must outlive
        // the window.
        model::Plan* plan = &e->plan;
        YaneFormHost host;
        // A local copy lets the callbacks capture the function itself instead of this adapter.
        auto editorOf = editorOf_;
        host.run = [editorOf](std::string_view key) {
            if (editor::Editor* shown = editorOf()) static_cast<void>(editor::RunPlugged(*shown, key));
        };
        host.curKai = [editorOf]() -> model::FloorIndex {
            editor::Editor* shown = editorOf();
            return shown != nullptr ? shown->CurKai : model::kFoundation;
        };
        host.nokiLevel = [plan](model::FloorIndex floor) -> double {
            if (floor == model::kFloor1) return plan->BukkenData.Noki1;
            if (floor == model::kFloor2) return plan->BukkenData.Noki2;
            if (floor == model::kFloor3) return plan->BukkenData.Noki3;
            // NaN marks a floor without an eaves level. LoadKaiDefaults asks only after its storey
            // test.
            return std::numeric_limits<double>::quiet_NaN();
        };
        host.beep = [editorOf] {
            if (editor::Editor* shown = editorOf()) shown->view.Beep();
        };
        const YaneFormStart start{plan->BukkenData.Koubai, plan->BukkenData.NokiNode, 0};
        // With owner_ as parent, Qt destroys the window together with its owner. DefaultKeraba
        // goes in by reference because the constructor fills it in the plan when it is 0.
        form_ = new YaneSelectForm(std::move(host), start, plan->wide.DefaultKeraba, owner_);
        if (canvasScreenPos_) {
            const model::Point twips = canvasScreenPos_();
            // Window positions are in pixels, so the twips are divided down; the integer division
            // drops any remainder.
            form_->move(twips.x / editor::kTwipsPerPixel, twips.y / editor::kTwipsPerPixel);
        }
        return form_.data();
    }
    template <typename Getter>
    double Read(Getter getter) const {
        // Creates the window if needed, so a value asked for before the first Show is the form's
        // starting value; 0.0 comes back only without an editor.
        YaneSelectForm* f = Form();
        return f != nullptr ? (f->*getter)() : 0.0;
    }
    template <typename Setter>
    void Write(Setter setter) {
        // A value set before the window is shown is kept in the hidden form; without an editor it
        // is dropped.
        if (YaneSelectForm* f = Form()) setter(*f);
    }

    std::function<editor::Editor*()> editorOf_;
    QWidget* owner_;
    std::function<model::Point()> canvasScreenPos_;
    // Mutable because const getters may create the window, and a QPointer because Qt may destroy
    // it from outside.
    mutable QPointer<YaneSelectForm> form_;
};

// Kept by the registry, so the flag and the adapter live as long as the palette entry that refers
// to them.
struct YaneFormsRegistered {
    bool done = false;
    std::unique_ptr<YanePaletteWindow> window;
};

}  // namespace

void RegisterYaneForms(editor::Plugins& plugins, std::function<editor::Editor*()> editorOf, QWidget* owner,
                       std::function<model::Point()> canvasScreenPos) {
    YaneFormsRegistered& registered = plugins.Keep<YaneFormsRegistered>();
    if (registered.done) return;
    // Set before the adapter is made, so a repeated call returns above and never replaces the
    // window to which the registry holds a plain pointer.
    registered.done = true;
    registered.window =
        std::make_unique<YanePaletteWindow>(std::move(editorOf), owner, std::move(canvasScreenPos));
    plugins.AddSidePalette({editor::SideWindow::YaneSelectForm, registered.window.get(), {}});
}

}  // namespace roofs
