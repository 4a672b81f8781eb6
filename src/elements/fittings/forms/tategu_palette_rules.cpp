// The rules of a type, leaf, material or option choice.
#include <QAction>
#include <QComboBox>

#include "elements/fittings/forms/tategu_select_form.h"
#include "model/records/tategu_code.h"
#include "platform/forms/ribbon_button.h"

namespace fittings {
namespace {

// The option ribbons: the bits each pushes.
constexpr std::array<int16_t, 5> kRibbonMask{2, 18, 32, 4, 1};
// Each index picks the ribbon, its tip and its entry in kRibbonMask, so the orders must match. The
// mask at kAmadoType is 18, that is 16 + 2: pressing that ribbon sets the plain bit 2 along with
// 16, and releasing it clears both.
constexpr int kAmado = 0, kAmadoType = 1, kKousi = 2, kHisashi = 3, kAmido = 4;

// The count is the key's place in kLeafKeys plus one, so "three" at place 2 gives 3; an unknown
// key counts as one leaf.
int16_t LeavesOfKey(std::string_view key) {
    for (size_t n = 0; n < kLeafKeys.size(); ++n)
        if (kLeafKeys[n] == key) return static_cast<int16_t>(n + 1);
    return 1;
}

}  // namespace

// Type comes from the editor's record, but material and leaf count come from the buttons, so the
// buttons must be settled first. With no material pressed the kind is metal, and with no leaf
// button pressed the count passed is 0.
int16_t TateguSelectForm::KindId() {
    const bool wooden = materialButtons_[1]->isChecked();
    return model::MakeTateguSyubetuID(editor_.CurTategu().Type,
                                      wooden ? model::TateguMaterial::Wooden : model::TateguMaterial::Metal,
                                      GetMaisu().value_or(0));
}

// A change here also fires the ribbon's toggled signal, so OptionRibbonToggled writes the bits to
// the editor; setting the state a ribbon already has writes nothing.
void TateguSelectForm::SetRibbon(int index, bool pressed) {
    optionRibbons_[size_t(index)]->setChecked(pressed);
}

// Indexes the type table unchecked, so callers must pass 0 to kTateguTypes - 1.
void TateguSelectForm::EnableOptions(int16_t type) {
    const TateguKind& kind = TateguKinds()[size_t(type)];
    const bool classA = kind.options == OptionClass::A;
    for (int i : {kAmado, kAmadoType, kKousi}) optionRibbons_[size_t(i)]->setEnabled(classA);
    optionRibbons_[kHisashi]->setEnabled(true);
    // Class B never offers the screen, while A and C offer it only where the type's own screen
    // field allows it.
    optionRibbons_[kAmido]->setEnabled(kind.options != OptionClass::B && kind.screen);
}

// Looks at the type as a whole, over every leaf count; MaterialsForLeaves narrows the answer to
// one count. A type found in neither material keeps its present press, but both buttons are
// disabled.
void TateguSelectForm::ProbeMaterials(int16_t type) {
    bool metal = false;
    bool wood = false;
    for (int16_t n = 1; n <= 8; ++n) metal = IsKinzoku(type, n) || metal;
    for (int16_t n = 1; n <= 8; ++n) wood = IsMoku(type, n) || wood;
    if (metal && wood) {
        for (QAction* a : materialButtons_) a->setEnabled(true);
        return;
    }
    if (metal) materialButtons_[0]->setChecked(true);
    if (wood) materialButtons_[1]->setChecked(true);
    for (QAction* a : materialButtons_) a->setEnabled(false);
}

// Moves the press off a disabled leaf button to the first enabled one. With no button enabled the
// press ends on button one; with none pressed nothing changes.
void TateguSelectForm::LeafFallBack() {
    const std::optional<int16_t> pressed = GetMaisu();
    if (!pressed || leafButtons_[size_t(*pressed - 1)]->isEnabled()) return;
    leafButtons_[0]->setChecked(true);
    for (QAction* a : leafButtons_)
        if (a->isEnabled()) return a->setChecked(true);
}

// The leaf group allows one press at most, so this hands the editor one count, or none when no
// button is pressed.
void TateguSelectForm::PushPressedLeaves() {
    for (size_t n = 0; n < leafButtons_.size(); ++n) {
        if (!leafButtons_[n]->isChecked()) continue;
        SetWidthOfMaisu(static_cast<int16_t>(n + 1));
        editor_.SetCurTateguMaisu(static_cast<int16_t>(n + 1));
    }
}

// Brings ribbons, materials, leaves and sizes in line with a type. The leaf fallback comes before
// the size lists and PushPressedLeaves, so that these work from the button that stays pressed.
void TateguSelectForm::SetupTypeOptions(int16_t type) {
    if (type < 0 || type >= kTateguTypes) return;
    EnableOptions(type);
    model::TateguRecord& cur = editor_.CurTategu();
    switch (TateguKinds()[size_t(type)].options) {
        case OptionClass::A: {
            // Copied first, because each SetRibbon below can send new bits to the editor while the
            // later tests still need the old ones. With 22 (16 + 4 + 2) the hood and kAmadoType
            // are pressed, not kAmado.
            const int16_t flags = cur.Flags;
            amadoTypeShutter_ = (flags & 16) != 0;
            if ((flags & 1) != 0) SetRibbon(kAmido, true);
            if ((flags & 4) != 0) SetRibbon(kHisashi, true);
            if ((flags & 2) != 0) SetRibbon((flags & 16) != 0 ? kAmadoType : kAmado, true);
            break;
        }
        case OptionClass::B:
            // Bits for options the type lacks are cleared in the record itself, since its ribbons
            // may not be pressed and so would send nothing: 7 becomes 4, which keeps the hood.
            cur.Flags = static_cast<int16_t>(cur.Flags & ~(1 | 2));
            if ((cur.Flags & 4) != 0) SetRibbon(kHisashi, true);
            break;
        case OptionClass::C:
            cur.Flags = static_cast<int16_t>(cur.Flags & ~(1 | 2 | 4));
            break;
    }
    ProbeMaterials(type);
    LeafFallBack();
    RefreshSizeLists(type);
    PushPressedLeaves();
}

// The part of SetupTypeOptions that leaves the record's flags and the material buttons alone, so
// ChooseType can end with it without undoing its defaults.
void TateguSelectForm::ButtonOnlyControl(int16_t type) {
    if (type < 0 || type >= kTateguTypes) return;
    EnableOptions(type);
    LeafFallBack();
    RefreshSizeLists(type);
    PushPressedLeaves();
}

void TateguSelectForm::ShowWidthIfLocked() {
    if (!widthBox_->isEnabled()) widthBox_->setEditText(QString::number(editor_.CurTategu().Width));
}

// An unknown key keeps the editor's type but still resets options, leaves and material to that
// type's defaults.
void TateguSelectForm::ChooseType(std::string_view key) {
    const int16_t t = TateguTypeOfKey(key);
    if (t != -1) {
        editor_.SetCurTateguType(t);
        SetupTypeOptions(t);
        RefreshSizeLists(t);
        ShowWidthIfLocked();
    }
    // Releasing a pressed ribbon clears its bits in the editor, so the options SetupTypeOptions
    // has just restored do not outlive a choice of type.
    for (int i : {kAmado, kAmadoType, kKousi, kHisashi, kAmido}) SetRibbon(i, false);
    const int16_t type = editor_.CurTategu().Type;
    if (type >= 0 && type < kTateguTypes) {
        const TateguKind& kind = TateguKinds()[size_t(type)];
        leafButtons_[size_t(kind.defaultLeaves - 1)]->setChecked(true);
        // setChecked does not fire triggered, so the leaf choice has to be run by hand.
        ChooseLeaves(kLeafKeys[size_t(kind.defaultLeaves - 1)]);
        // Comes after ChooseLeaves, whose MaterialsForLeaves may have pressed the other material.
        materialButtons_[kind.defaultWooden ? 1 : 0]->setChecked(true);
    }
    ButtonOnlyControl(type);
}

// When only one material exists for this count it is pressed and both buttons are locked. A count
// found in neither ends on the wooden button, as only metal is tested.
void TateguSelectForm::MaterialsForLeaves(int16_t type, int16_t leaves) {
    const bool metal = IsKinzoku(type, leaves);
    const bool wood = IsMoku(type, leaves);
    if (metal && wood) {
        for (QAction* a : materialButtons_) a->setEnabled(true);
        return;
    }
    // An exclusive group releases the other button as it presses one.
    materialButtons_[metal ? 0 : 1]->setChecked(true);
    for (QAction* a : materialButtons_) a->setEnabled(false);
}

void TateguSelectForm::ChooseLeaves(std::string_view key) {
    const int16_t n = LeavesOfKey(key);
    editor_.SetCurTateguMaisu(n);
    const int16_t type = editor_.CurTategu().Type;
    RefreshWidthList(type);
    editor_.SetTateguInputMode(0);
    SetWidthOfMaisu(n);
    // SetupTypeOptions judges materials over all counts, so MaterialsForLeaves must follow it to
    // have the last word for this count.
    SetupTypeOptions(type);
    MaterialsForLeaves(type, n);
}

void TateguSelectForm::ChooseMaterial(std::string_view key) {
    editor_.SetCurTateguTukuri(key);
    const int16_t type = editor_.CurTategu().Type;
    RefreshWidthList(type);
    SetupTypeOptions(type);
    ShowWidthIfLocked();
}

void TateguSelectForm::OptionRibbonToggled(int index, bool pressed) {
    const int16_t mask = kRibbonMask[size_t(index)];
    editor_.SetCurTateguFlag(mask, pressed ? mask : int16_t{0});
    if (index == kAmadoType) amadoTypeShutter_ = pressed;
    // The list's symbols are redrawn for the first three ribbons only; hood and screen changes do
    // not redraw it.
    if (index <= kKousi) DrawPictureList();
}

void TateguSelectForm::Toolbar4Triggered(QAction* action) {
    const std::string key = action->objectName().toStdString();
    int16_t mask = 0;
    if (key == "amado") mask = 2;
    if (key == "amido") mask = 1;
    if (key == "hisasi") mask = 4;
    if (key == "amadoType") mask = 18;
    if (mask != 0) editor_.SetCurTateguFlag(mask, action->isChecked() ? mask : int16_t{0});
}

}  // namespace fittings
