#pragma once
// The drawing routines of the subsystems above the plan view that the element drawing calls: fitting
// symbols, roof parts, stairs and columns, lines and dimensions, fixtures and exterior parts. The
// program passes one implementation in the drawing context; tests pass a fake that records the calls.
// Each routine draws on ctx.target in the colour it is given and the target's current DrawMode.
#include <array>
#include <cstdint>
#include <vector>

#include "model/point.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "platform/canvas_types.h"

namespace model {
struct Plan;
}

namespace planview {

struct DrawContext;

// One fitting symbol between two points. kindIndex kNoRecord and width 0 when there is no fitting record
// (the previews of a fitting input).
struct TateguSymbol {
    int16_t type = 0;  // 0-15
    model::Point p1;
    model::Point p2;
    int16_t side = 0;  // opening side 0-3
    int16_t leaves = 0;
    int16_t options = 0;
    int16_t width = 0;
    model::RecordIndex kindIndex = model::kNoRecord;
};

class PlanPainters {
  public:
    virtual ~PlanPainters() = default;

    // Fittings. While ctx.TateguWhitePass is set and the draw mode is copy-pen, only the white fill.
    virtual void DrawTateguSymbol(DrawContext& ctx, const TateguSymbol& symbol, platform::Color colour) = 0;
    // The outline of a fitting's plan symbol, in plan millimetres.
    virtual std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan& plan,
                                                             const TateguSymbol& symbol) = 0;

    // Roof parts along p to q; nothing when p and q are closer than 0.001 mm.
    virtual void DrawDouma(DrawContext& ctx, model::Point p, model::Point q, const model::DoumaRecord& record,
                           platform::Color colour) = 0;
    virtual void DrawEntotu(DrawContext& ctx, model::Point p, model::Point q,
                            const model::EntotuRecord& record, platform::Color colour) = 0;
    virtual void DrawRoofWind(DrawContext& ctx, model::Point p, model::Point q,
                              const model::RoofWindowRecord& record, platform::Color colour) = 0;

    // Stairs, columns and wall-thickness marks.
    virtual void DrawKaidanElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element,
                                   platform::Color colour) = 0;
    // One column of KabeRecord.Type `type` at p, turned towards q; the plan drawing passes flag 0.
    virtual void DrawHasiraSymbol(DrawContext& ctx, int16_t type, model::Point p, model::Point q,
                                  platform::Color colour, int16_t flag) = 0;
    virtual void DrawKabeatuLine(DrawContext& ctx, model::Point p, model::Point q, int16_t thickness,
                                 platform::Color colour) = 0;

    // Lines and dimensions take their own pens and colours.
    virtual void DrawLineElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) = 0;
    virtual void DrawSunpou(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) = 0;

    // Fixtures along their base line p to q at the placed size (0 = the catalogue size).
    virtual void DrawBihin(DrawContext& ctx, const model::Plan& plan, int16_t code, model::Point p,
                           model::Point q, platform::Color colour, model::BihinPlacedSize size) = 0;
    virtual void DrawGaikouPart(DrawContext& ctx, const model::Plan& plan, model::Point p, model::Point q,
                                const model::GaikouPartRecord& record, platform::Color colour) = 0;
    // The four corners of a placed fixture's footprint.
    virtual std::array<model::Point, 4> MakeBihinOutline(const model::Plan& plan, int16_t code,
                                                         model::Point p, model::Point q,
                                                         model::BihinPlacedSize size) = 0;
};

// Draws nothing: the painters of subsystems that are not there yet.
class NoPainters final : public PlanPainters {
  public:
    void DrawTateguSymbol(DrawContext&, const TateguSymbol&, platform::Color) override {}
    // Until the fittings draw their symbols, a fitting covers its two points.
    std::vector<model::Point> MakeTateguSymbolPoints(const model::Plan&, const TateguSymbol& s) override {
        return {s.p1, s.p2};
    }
    void DrawDouma(DrawContext&, model::Point, model::Point, const model::DoumaRecord&,
                   platform::Color) override {}
    void DrawEntotu(DrawContext&, model::Point, model::Point, const model::EntotuRecord&,
                    platform::Color) override {}
    void DrawRoofWind(DrawContext&, model::Point, model::Point, const model::RoofWindowRecord&,
                      platform::Color) override {}
    void DrawKaidanElement(DrawContext&, const model::Plan&, model::ElementIndex, platform::Color) override {}
    void DrawHasiraSymbol(DrawContext&, int16_t, model::Point, model::Point, platform::Color,
                          int16_t) override {}
    void DrawKabeatuLine(DrawContext&, model::Point, model::Point, int16_t, platform::Color) override {}
    void DrawLineElement(DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawSunpou(DrawContext&, const model::Plan&, model::ElementIndex) override {}
    void DrawBihin(DrawContext&, const model::Plan&, int16_t, model::Point, model::Point, platform::Color,
                   model::BihinPlacedSize) override {}
    void DrawGaikouPart(DrawContext&, const model::Plan&, model::Point, model::Point,
                        const model::GaikouPartRecord&, platform::Color) override {}
    std::array<model::Point, 4> MakeBihinOutline(const model::Plan&, int16_t, model::Point p, model::Point,
                                                 model::BihinPlacedSize) override {
        return {p, p, p, p};
    }
};

}  // namespace planview
