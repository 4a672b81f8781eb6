#pragma once
// "壁仕様変更" of the Edit menu: the change of wall finishes runs through its hidden toolbar
// button, which is enabled only for the moment of the press.
#include <cstdint>
#include <string_view>

namespace shell {

// The plan toolbar's buttons by key, and its dispatch.
class ToolbarButtons {
  public:
    virtual ~ToolbarButtons() = default;
    virtual void SetEnabled(std::string_view key, bool enabled) = 0;
    virtual void SetValue(std::string_view key, int16_t value) = 0;
    virtual void ButtonClick(std::string_view key) = 0;
};

void ChangeKabeAttrFromMenu(ToolbarButtons& toolbar);

}  // namespace shell
