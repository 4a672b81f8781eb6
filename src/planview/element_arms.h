#pragma once
// The arms of the element drawing, one per kind that draws; the kind table in draw_element.cpp picks
// them.
#include "planview/element_draw.h"

namespace planview::arms {

// Walls, handrails, wall finish segments and columns.
void Kabe(const ElementDraw& d);
// Roof faces, eaves bases, verges, the floor outline and foundation lines.
void YaneFace(const ElementDraw& d);
void NokiBase(const ElementDraw& d);
void Keraba(const ElementDraw& d);
void Gaisyu(const ElementDraw& d);
void Kiso(const ElementDraw& d);
// Fixtures (texts among them) and exterior areas.
void Bihin(const ElementDraw& d);
void GaikouArea(const ElementDraw& d);
// Kinds drawn wholly by another subsystem's painter.
void Tategu(const ElementDraw& d);
void Douma(const ElementDraw& d);
void Entotu(const ElementDraw& d);
void RoofWindow(const ElementDraw& d);
void Kaidan(const ElementDraw& d);
void GaikouPart(const ElementDraw& d);
void Line(const ElementDraw& d);
void Sunpou(const ElementDraw& d);
void Kabeatu(const ElementDraw& d);

}  // namespace planview::arms
