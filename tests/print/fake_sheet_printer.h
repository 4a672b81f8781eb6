#pragma once
// A sheet printer over a FakePrinter's paper: dialogs answered by the test, and jobs drawn on a
// recording picture that keep, for each finished page, the sheet layer that was current.
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/sheet_layer_slots.h"
#include "model/sheet_store.h"
#include "platform/canvas_log.h"
#include "platform/canvas_painter.h"
#include "print/fake_printer.h"
#include "print/sheet_printer.h"

namespace print_testing {

class FakeSheetPrinter final : public print::SheetPrinter {
  public:
    FakeSheetPrinter(FakePrinter& paper, const model::SheetStore& store) : paper_(paper), store_(store) {}

    struct Dialog {
        uint32_t flags = 0;
        int16_t from = 0;
        int16_t to = 0;
        int16_t current = 0;
    };

    print::PrinterProperties Properties() const override {
        return {paper_.orientation.value_or(0), paper_.code.value_or(0), colorMode, printQuality};
    }
    void RestoreProperties(const print::PrinterProperties& saved) override {
        paper_.orientation = saved.orientation;
        paper_.code = saved.paperSize;
        colorMode = saved.colorMode;
        printQuality = saved.printQuality;
        ++restores;
    }
    platform::Result<std::unique_ptr<print::PrintJob>> StartJob() override;
    bool ShowSheetPrintDialog(uint32_t flags, int16_t& from, int16_t& to, int16_t current) override {
        asked = Dialog{flags, from, to, current};
        return printAnswer && printAnswer(from, to);
    }
    bool ShowSheetPageSetup() override {
        ++pageSetups;
        return pageSetup && pageSetup();
    }

    // The dialogs' answers: none cancels.
    std::function<bool(int16_t& from, int16_t& to)> printAnswer;
    std::function<bool()> pageSetup;
    // Run as a page ends, with its number from 1; and as the job starts (a driver changing the set-up).
    std::function<void(int page)> onPageEnd;
    std::function<void()> onStart;

    int16_t colorMode = 2;
    int16_t printQuality = 600;
    std::optional<Dialog> asked;
    int pageSetups = 0;
    int restores = 0;
    int jobs = 0;
    std::vector<model::SheetLayerIndex> pages;
    bool ended = false;
    bool aborted = false;
    platform::CanvasLog log;
    // A4 at 100 dpi.
    platform::ImageCanvas canvas{QSize(827, 1169), 0xFFFFFF, 100.0, &log};

  private:
    class Job final : public print::PrintJob {
      public:
        explicit Job(FakeSheetPrinter& printer) : p_(printer) {}
        platform::Canvas& Canvas() override { return p_.canvas; }
        void NewPage() override { PageEnded(); }
        platform::Status End() override {
            PageEnded();
            p_.ended = true;
            return {};
        }
        void Abort() override { p_.aborted = true; }

      private:
        void PageEnded() {
            p_.pages.push_back(model::GetCurSheetLayer(p_.store_));
            if (p_.onPageEnd) p_.onPageEnd(static_cast<int>(p_.pages.size()));
        }
        FakeSheetPrinter& p_;
    };

    FakePrinter& paper_;
    const model::SheetStore& store_;
};

inline platform::Result<std::unique_ptr<print::PrintJob>> FakeSheetPrinter::StartJob() {
    ++jobs;
    if (onStart) onStart();
    return std::unique_ptr<print::PrintJob>(std::make_unique<Job>(*this));
}

}  // namespace print_testing
