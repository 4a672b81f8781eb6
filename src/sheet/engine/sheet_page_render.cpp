#include "sheet/engine/sheet_page_render.h"

#include <algorithm>
#include <vector>

#include "platform/canvas_state.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_draw_sunpou.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_page_render_entries.h"
#include "sheet/engine/sheet_pixel_matrix.h"

namespace sheet {
namespace {

// The groups open at the current entry. The enclosing groups of a nested group wait on a stack of
// their own: the plan's group stack belongs to the group being built.
struct GroupTracker {
    struct Open {
        int16_t header = 0;
        int32_t left = 0;
    };
    int32_t left = 0;  // entries left in the innermost group, 0 outside any
    std::vector<Open> enclosing;

    void Header(PageRenderCall& call, int32_t index, int32_t members) {
        if (call.groupLevel > 0)
            enclosing.push_back(Open{call.groupHeader, std::max(left - (members + 1), 0)});
        call.groupHeader = static_cast<int16_t>(index);
        left = members + 1;
        ++call.groupLevel;
    }

    // After every entry, the header included. A group that ends with its enclosing group's last
    // entry closes that one too.
    void Passed(PageRenderCall& call) {
        if (left == 0) return;
        --left;
        while (left == 0 && call.groupLevel > 0) {
            --call.groupLevel;
            if (call.groupLevel == 0 || enclosing.empty()) {
                call.groupLevel = 0;
                return;
            }
            call.groupHeader = enclosing.back().header;
            left = enclosing.back().left;
            enclosing.pop_back();
        }
    }
};

platform::Status EntityFailure(const char* what) {
    return platform::Error{what};
}

platform::Status DrawEntry(PageRenderCall& call, const model::SheetOp& entry) {
    if (entry.IsDeleted()) return {};
    model::Plan& plan = call.context.plan;
    switch (static_cast<model::SheetOpCode>(entry.OpCode)) {
        case model::SheetOpLine:
            return DrawLineEntry(call, entry);
        case model::SheetOpText:
            return DrawTextEntry(call, entry);
        case model::SheetOpPolygon: {
            const SheetRenderContext& c = call.context;
            SheetDrawEnv env{c.pens, c.options.envDispYokaWhite, c.options.figYokaWhite};
            DrawSheetPolygon(call.target, env, plan.sheet, entry.EntityIndex, call.pixels, 1.0f / call.ratioX,
                             PolygonPen::Own, 0, PolygonOutput::Screen);
            return {};
        }
        case model::SheetOpArea: {
            const model::SheetArea* area = SheetRecordAt(plan.sheet.SheetAreas, entry.EntityIndex);
            if (!area) return EntityFailure("sheet area index outside its table");
            DrawFigureFrame(call.target, call.context.figures, call.context.figureSource, entry.AttrCode,
                            *area, call.ratioX, call.ratioY);
            return {};
        }
        case model::SheetOpImage:
            DrawSheetImage(call.target, plan.sheet, call.context.options.pictures, entry.EntityIndex);
            return {};
        case model::SheetOpSunpou:
            DrawSheetSunpou(call.target, plan.sheet, entry.EntityIndex, call.ratioX, SunpouHighlight::Off);
            return {};
        case model::SheetOpGroup:
        case model::SheetOpObject:
            return {};
    }
    // Op codes 3, 4 and unknown ones draw nothing.
    return {};
}

// A run-time error of the drawing (a coordinate overflow, a stored count beyond its array) is the
// entry's failure.
platform::Status DrawEntryGuarded(PageRenderCall& call, const model::SheetOp& entry) {
    try {
        return DrawEntry(call, entry);
    } catch (const platform::RunTimeError& e) {
        return platform::Error(e.what());
    }
}

bool IsDimmed(const platform::Canvas& target, const model::SheetStore& store, model::SheetLayerIndex layer) {
    const model::SheetLayer& l = store.LayerTable.At(layer);
    return target.Kind() != platform::DeviceKind::Printer && (l.Flags & model::kSheetLayerNeverDimmed) == 0 &&
           layer != store.CurSheetLayer;
}

}  // namespace

platform::Status DrawSheetLayer(platform::Canvas& target, const SheetRenderContext& context,
                                model::SheetLayerIndex layer) {
    const model::SheetStore& store = context.plan.sheet;
    if (store.GroupStack.Depth > 0) return {};
    if (layer.value() >= store.LayerTable.Count || !store.LayerTable.Holds(layer)) return {};
    const model::SheetLayer& l = store.LayerTable.At(layer);
    if ((l.Flags & model::kSheetLayerVisible) == 0) return {};
    // A scale of 0 only comes from a damaged file; such a layer has no drawing scale.
    if (l.Scale == 0) return {};

    // The entries set the font, colours and pens they draw with and leave them for the next; the
    // layer as a whole leaves the canvas as it found it.
    platform::CanvasState keep(target);
    PageRenderCall call{target, context, SheetLayerEntries(l)};
    call.printer = target.Kind() == platform::DeviceKind::Printer;
    call.dimmed = IsDimmed(target, store, layer);
    if (!call.printer) {
        call.ratioX = static_cast<float>(target.ScaleWidth() / target.Width());
        call.ratioY = static_cast<float>(target.ScaleHeight() / target.Height());
    }
    SetIdentityMatrix(call.pixels);
    MultPixelMatrix(target, call.pixels);
    call.scaleDenominator = 1.0f / l.Scale;

    GroupTracker groups;
    bool failurePassedOver = false;
    const auto count = static_cast<int32_t>(call.entries.size());
    for (int32_t i = 0; i < count; ++i) {
        const model::SheetOp& entry = call.entries[static_cast<size_t>(i)];
        platform::Status drawn = DrawEntryGuarded(call, entry);
        if (!drawn) {
            if (!call.logoReached || failurePassedOver) return drawn;
            failurePassedOver = true;
        }
        if (!entry.IsDeleted() && entry.OpCode == model::SheetOpGroup)
            groups.Header(call, i, ClampedMemberCount(entry, i, count));
        groups.Passed(call);
    }
    return {};
}

}  // namespace sheet
