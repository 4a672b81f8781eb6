#pragma once
// Where the editor's image comes from and what changes it: loading from a file and scanning (palette
// buttons 0 and 1), the rotation and scale corrections that a picked line ends in, saving, and the
// choice of the scanner. The editor calls them at the points its palette and pointer reach them;
// NoImageWork stands for them until they are built.
namespace underlay {

class ShitaeEditor;

class ShitaeImageWork {
  public:
    virtual ~ShitaeImageWork() = default;
    // Each ends by leaving the editor as its load or scan left it: EnableSave and Fit.
    virtual void LoadShitaeFile(ShitaeEditor& e) = 0;
    virtual void ScanShitae(ShitaeEditor& e) = 0;
    // After a line of two points P1 and P2 in the rotation or the scale mode.
    virtual void RotateShitae(ShitaeEditor& e) = 0;
    virtual void ResizeShitae(ShitaeEditor& e) = 0;
    virtual void SaveAs(ShitaeEditor& e) = 0;
    virtual void SelectSource(ShitaeEditor& e) = 0;
};

// No image source and no correction: a load or a scan ends as a failed one ends (save and the
// correction tools disabled, the view fitted), a picked line changes nothing, and neither saving nor
// the scanner choice does anything.
class NoImageWork final : public ShitaeImageWork {
  public:
    void LoadShitaeFile(ShitaeEditor& e) override;
    void ScanShitae(ShitaeEditor& e) override;
    void RotateShitae(ShitaeEditor&) override {}
    void ResizeShitae(ShitaeEditor&) override {}
    void SaveAs(ShitaeEditor&) override {}
    void SelectSource(ShitaeEditor&) override {}
};

}  // namespace underlay
