#pragma once
// An editor whose view shows the plan at 27 plan units a pixel and whose redraw remakes the handles, as
// the plan screen's does, with a helper that reads the handle labels back from the overlay items.
#include <string>
#include <utility>
#include <vector>

#include "editor/redraw/screen_redraw.h"
#include "editor/selection/handle_marks.h"
#include "editor_fixture.h"
#include "selection_fixture.h"
#include "subsystem_kind_rows.h"

namespace editor_testing {

struct HandleFixture : EditorFixture {
    HandleFixture() {
        view.canvas.Scale(0, 0, 800 * 27.0f, 600 * 27.0f);
        editor.CurState = editor::EditorState::StateSelect;
        AddSubsystemKindRows(plugins);
        view.afterDraw = [this] {
            editor::AfterPlanDrawn(editor);
            if (view.overlay.MarkCount != 0) editor::DefaultRedrawRenewals().RemakeHandleMarks(editor);
        };
    }

    // Tag and centre of each handle label in use, in the order made.
    std::vector<std::pair<std::string, model::Point>> Handles() const {
        std::vector<std::pair<std::string, model::Point>> out;
        for (int16_t i = 0; i < view.overlay.MarkCount; ++i) {
            const planview::OverlayLabel& l = view.overlay.MarkObj[size_t(i)];
            out.emplace_back(l.Tag,
                             model::Point{int32_t(l.Left + l.Width / 2), int32_t(l.Top + l.Height / 2)});
        }
        return out;
    }
};

}  // namespace editor_testing
