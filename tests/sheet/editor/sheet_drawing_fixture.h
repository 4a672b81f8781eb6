#pragma once
// The pointer fixture with the whole pointer: tools entered by their command codes, movements and
// releases as the drawing box sends them, a scripted text dialog, and the page's entries read back.
#include <memory>
#include <vector>

#include "fake_text_dialog.h"
#include "sheet/editor/sheet_pointer_move.h"
#include "sheet/editor/sheet_tools.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet_pointer_fixture.h"

namespace sheet_editor_testing {

struct SheetDrawingFixture : SheetPointerFixture {
    SheetDrawingFixture() {
        pw.textDialog = [this] { return std::make_unique<FakeTextDialog>(dialog); };
    }

    void Tool(int16_t code) { sheet_editor::NewCommand(pw, code); }
    void Move(float x, float y, sheet_editor::SheetButton held = sheet_editor::SheetButton::None,
              sheet_editor::SheetModifiers keys = {}) {
        sheet_editor::SheetPointerEvent e{held, keys, x, y};
        sheet_editor::Picture1_MouseMove(pw, e);
    }
    void Release(float x, float y, sheet_editor::SheetButton button = sheet_editor::SheetButton::Left) {
        sheet_editor::SheetPointerEvent e{button, {}, x, y};
        sheet_editor::Picture1_MouseUp(pw, e);
    }
    // A press where the pointer has moved to, as a user gives it.
    void MovePress(float x, float y, sheet_editor::SheetButton button = sheet_editor::SheetButton::Left) {
        Move(x, y);
        Press(x, y, button);
    }

    std::vector<model::SheetOp> Ops() const {
        const model::SheetLayer& layer = plan.sheet.LayerTable.At(page);
        return {layer.Ops.begin(), layer.Ops.begin() + layer.Count};
    }
    const model::SheetLine& LineOf(const model::SheetOp& op) const {
        return plan.sheet.SheetLines.Records[static_cast<size_t>(op.EntityIndex)];
    }
    const model::SheetPolygon& PolygonOf(const model::SheetOp& op) const {
        return plan.sheet.SheetPolygons.Records[static_cast<size_t>(op.EntityIndex)];
    }

    TextDialogScript dialog;
};

}  // namespace sheet_editor_testing
