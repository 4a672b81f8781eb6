#pragma once
// The drawing of one plan element on the context's target, by its kind. Every caller (the plan
// redraw, the layer passes, the highlight, the selection clicks, output drawings) draws through it.
#include <cstdint>

#include "model/plan.h"
#include "planview/draw_context.h"

namespace planview {

// WholeGroup draws every member of the element's top-level group once, head first; Alone draws the
// element by itself (the layer walks, which visit every member anyway).
enum class GroupDraw { WholeGroup, Alone };

// Hidden elements (fresh, under replacement, transient) and eaves lines leave the target untouched.
// Otherwise the target's DrawStyle, pen, brush and clip are as before on return, also when the element
// was damaged and abandoned part-way; DrawMode, DrawWidth, ForeColor and the current position may
// stay as the kind's drawing left them. A damaged group link ends the group walk.
void DrawElement(DrawContext& ctx, const model::Plan& plan, model::ElementIndex element, GroupDraw group);

}  // namespace planview
