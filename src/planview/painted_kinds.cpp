// The kinds whose drawing is one call of another subsystem's painter, after the colour rules.
#include "planview/element_arms.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"

namespace planview::arms {

void Tategu(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::TateguRecord* r = KindRecordOf(d.plan.records.TateguRecords, d.element.KindIndex);
    // Both the end points and the kind record have to be present; the lines below read them
    // without a further test, so an element missing either draws nothing.
    if (!ends || r == nullptr) return;
    platform::Canvas& t = d.Target();
    // Mode, width and style are set here, so a fitting does not inherit what the previous element
    // left on the target. StandardColor runs afterwards, and whatever it sets on the target
    // stands.
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawWidth(1);
    t.SetDrawStyle(platform::LineStyle::Solid);
    // The element's own KindIndex goes along, unlike in the extent measure of plan_extents.cpp,
    // which passes kNoRecord for the same fitting.
    const TateguSymbol symbol{r->Type,  (*ends)[0], (*ends)[1], d.element.SubType,
                              r->Maisu, r->Flags,   r->Width,   d.element.KindIndex};
    d.ctx.painters->DrawTateguSymbol(d.ctx, symbol, StandardColor(d));
}

void Douma(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::DoumaRecord* r = KindRecordOf(d.plan.records.DoumaRecords, d.element.KindIndex);
    if (!ends || r == nullptr) return;
    d.ctx.painters->DrawDouma(d.ctx, (*ends)[0], (*ends)[1], *r, StandardColor(d));
}

// The colour comes straight from Marked(), red or black, and StandardColor is not called at all.
void Entotu(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::EntotuRecord* r = KindRecordOf(d.plan.records.EntotuRecords, d.element.KindIndex);
    if (!ends || r == nullptr) return;
    // A chimney stands through every floor, so another floor's chimney is not greyed.
    d.ctx.painters->DrawEntotu(d.ctx, (*ends)[0], (*ends)[1], *r, d.Marked() ? kRed : kBlack);
}

void RoofWindow(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::RoofWindowRecord* r = KindRecordOf(d.plan.records.RoofWindowRecords, d.element.KindIndex);
    if (!ends || r == nullptr) return;
    d.ctx.painters->DrawRoofWind(d.ctx, (*ends)[0], (*ends)[1], *r, StandardColor(d));
}

// The colour is fetched first and the style set second, so solid wins over any style StandardColor
// leaves on the target.
void Kaidan(const ElementDraw& d) {
    const platform::Color c = StandardColor(d);
    // Steps drawn dotted would not read; faint stairs are grey and solid.
    if (d.Faint()) d.Target().SetDrawStyle(platform::LineStyle::Solid);
    // The painter gets the element's index instead of end points and a record, so neither is
    // checked here.
    d.ctx.painters->DrawKaidanElement(d.ctx, d.plan, d.index, c);
}

void GaikouPart(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::GaikouPartRecord* r = KindRecordOf(d.plan.records.GaikouPartRecords, d.element.KindIndex);
    if (!ends || r == nullptr) return;
    d.ctx.painters->DrawGaikouPart(d.ctx, d.plan, (*ends)[0], (*ends)[1], *r, StandardColor(d));
}

// Lines and dimensions belong to their own floor only.
void Line(const ElementDraw& d) {
    if (!d.Faint()) d.ctx.painters->DrawLineElement(d.ctx, d.plan, d.index);
}

void Sunpou(const ElementDraw& d) {
    if (!d.Faint()) d.ctx.painters->DrawSunpou(d.ctx, d.plan, d.index);
}

// This kind needs no record: SubType itself is handed over as the thickness, and only the two end
// points are tested.
void Kabeatu(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    if (!ends) return;
    d.ctx.painters->DrawKabeatuLine(d.ctx, (*ends)[0], (*ends)[1], d.element.SubType, StandardColor(d));
}

}  // namespace planview::arms
