#pragma once
// The program-wide figure settings an export sets for its drawing (zoom, scale, display switches and
// the environment's floor-pattern switch), put back as they were when the guard goes, on every way out.
#include <cstdint>

#include "model/app.h"
#include "planview/plan_painters.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"

namespace print {

class SavedFigureState {
  public:
    SavedFigureState(PrintRun& run, PrintFigureSource& source, model::App& app)
        : run_(run),
          source_(source),
          app_(app),
          figures_(run.FigureSettings),
          display_(source.figureDisplay),
          envYukamoyou_(app.env.EnvDispYukamoyou) {}
    ~SavedFigureState() {
        run_.FigureSettings = figures_;
        source_.figureDisplay = display_;
        app_.env.EnvDispYukamoyou = envYukamoyou_;
    }
    SavedFigureState(const SavedFigureState&) = delete;
    SavedFigureState& operator=(const SavedFigureState&) = delete;

  private:
    PrintRun& run_;
    PrintFigureSource& source_;
    model::App& app_;
    sheet::FigureSettings figures_;
    planview::DisplaySettings display_;
    int16_t envYukamoyou_;
};

}  // namespace print
