#pragma once
// The fitting palette on a recording editor and a catalogue of a few rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/fittings/forms/tategu_select_form.h"
#include "model/records/tategu_code.h"
#include "support/widget_app.h"

namespace fittings_forms_test {

using fittings::TateguSelectForm;

class RecordingEditor : public fittings::TateguEditorLink {
  public:
    // Hands out the record itself, so a write through this reference changes cur without adding a
    // line to calls.
    model::TateguRecord& CurTategu() override { return cur; }
    void SetCurTateguType(int16_t type) override {
        cur.Type = type;
        calls.push_back("type " + std::to_string(type));
    }
    void SetCurTateguMaisu(int16_t leaves) override {
        cur.Maisu = leaves;
        calls.push_back("leaves " + std::to_string(leaves));
    }
    void SetCurTateguWidth(int16_t width) override {
        cur.Width = width;
        calls.push_back("width " + std::to_string(width));
    }
    void SetCurTateguTukuri(std::string_view material) override {
        cur.Kinzoku = material == "kinzoku" ? 1 : 0;
        calls.push_back("material " + std::string(material));
    }
    void SetCurTateguFlag(int16_t mask, int16_t bits) override {
        // Clears the mask's bits, then sets the given ones: flags 7 with mask 3 and bits 1 become
        // 5. Bits outside the mask would be set as well.
        cur.Flags = static_cast<int16_t>((cur.Flags & ~mask) | bits);
        calls.push_back("flag " + std::to_string(mask) + " " + std::to_string(bits));
    }
    void SetTateguInputMode(int16_t mode) override {
        inputMode = mode;
        calls.push_back("mode " + std::to_string(mode));
    }
    model::TateguRecord cur;
    int16_t inputMode = -1;
    std::vector<std::string> calls;
};

// Rows by kind id: the list row's height, and the widths with their heights.
class FixtureCatalogue : public fittings::TateguCatalogue {
  public:
    struct Kind {
        std::string listHeight;
        std::map<int16_t, std::vector<std::string>> widths;
    };
    std::optional<fittings::TateguListItem> GetTateguListItem(int16_t kind) override {
        const auto k = kinds.find(kind);
        if (k == kinds.end()) return std::nullopt;
        return fittings::TateguListItem{k->second.listHeight, "", ""};
    }
    // Appends without clearing, unlike the height list below. Widths come in ascending order
    // because the map sorts them.
    void FillTateguWidthCombo(int16_t kind, summary::ItemList& box) override {
        const auto k = kinds.find(kind);
        if (k == kinds.end()) return;
        for (const auto& [w, heights] : k->second.widths) box.AddItem(std::to_string(w), w);
    }
    void FillTateguHeightCombo(int16_t kind, int16_t width, summary::ItemList& box) override {
        // Cleared before the lookup, so an unknown kind or width leaves an empty list and not the
        // previous heights. The heights keep the order of the row, as in 2000 before 1800.
        box.Clear();
        const auto k = kinds.find(kind);
        if (k == kinds.end() || !k->second.widths.contains(width)) return;
        for (const std::string& h : k->second.widths.at(width)) box.AddItem(h, std::stoi(h));
    }
    std::map<int16_t, Kind> kinds;
};

inline int16_t Kind(int16_t type, bool wooden, int16_t leaves) {
    return model::MakeTateguSyubetuID(
        type, wooden ? model::TateguMaterial::Wooden : model::TateguMaterial::Metal, leaves);
}

struct PaletteFixture {
    PaletteFixture() {
        // Metal sliding windows of two leaves in 1690 and 1820; a wooden-only type 8.
        catalogue.kinds[Kind(0, false, 2)] = {"1100", {{1690, {"1100", "1300"}}, {1820, {"2000", "1800"}}}};
        catalogue.kinds[Kind(8, true, 2)] = {"2000", {{780, {"2000"}}}};
        // Differs from the state a load ends on, so a test can tell that the form has written the
        // record.
        editor.cur.Type = 8;
        editor.cur.Maisu = 3;
        editor.cur.Width = 600;
    }
    TateguSelectForm& Form() {
        if (!form) {
            form = std::make_unique<TateguSelectForm>(editor, catalogue, settings);
            form->show();
        }
        return *form;
    }
    // Members are destroyed in reverse order: the form goes first, while the editor, catalogue and
    // settings it was given still exist, and the application goes last.
    testing_support::WidgetApp app;
    fittings::TateguPaletteSettings settings;
    RecordingEditor editor;
    FixtureCatalogue catalogue;
    std::unique_ptr<TateguSelectForm> form;
};

}  // namespace fittings_forms_test
