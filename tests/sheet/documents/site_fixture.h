#pragma once
// A plan whose book "敷地図" has its first page at a scale, current, and triangles entered on it as the
// sheet window enters them: a base, three lengths and a point on the apex side.
#include <array>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_layers.h"

namespace site_testing {

struct SiteFixture {
    explicit SiteFixture(float scale = 0.01f) {
        const model::SheetBookIndex book = sheet::GetSheetBook(plan.sheet, sheet::kShikichiBook);
        const std::string name = plan.sheet.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName;
        site = model::FindOrAddSheetLayer(plan.sheet, name, scale);
        plan.sheet.LayerTable.At(site).Scale = scale;
        model::SetCurSheetLayer(plan.sheet, site);
    }

    bool Triangle(model::Point p0, model::Point p1, model::Point side, std::array<float, 3> lengths) {
        std::vector<model::Point> points{p0, p1, side};
        return sheet::MakeTriangle(plan.sheet, points, lengths);
    }

    struct Entry {
        model::SheetOp op;
        model::SheetLine line;
    };
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        const model::SheetLayer& l = plan.sheet.LayerTable.At(plan.sheet.CurSheetLayer);
        for (int16_t i = 0; i < l.Count; ++i) {
            const model::SheetOp& op = l.Ops[static_cast<size_t>(i)];
            model::SheetLine line;
            if (op.OpCode == model::SheetOpLine)
                line = plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
            entries.push_back({op, line});
        }
        return entries;
    }
    // The codes of the current layer's lines in order.
    std::vector<int16_t> LineCodes() const {
        std::vector<int16_t> codes;
        for (const Entry& e : Entries())
            if (e.op.OpCode == model::SheetOpLine && (e.op.OpFlags & model::kSheetOpReference) == 0)
                codes.push_back(e.op.AttrCode);
        return codes;
    }

    model::Plan plan;
    model::SheetLayerIndex site;
};

}  // namespace site_testing
