#pragma once
// The plan window's copy: the current floor recorded as an enhanced metafile against the plan
// canvas, in memory, and put on the clipboard with the same drawing as an image for programs that
// take no metafile.
#include <QImage>
#include <string>

#include "editor/editor.h"
#include "editor/plugins.h"
#include "platform/result.h"

namespace print {

// The clipboard, lent by the forms.
class MetafileClipboard {
  public:
    virtual ~MetafileClipboard() = default;
    virtual platform::Status Put(const std::string& emf, const QImage& image) = 0;
};

// The dimensions switch of the plan window, as it stores it.
bool ScreenShowsDimensions(const model::App& app);

// The display options of the copy are set and stay so; the plan canvas's scale is as before on
// every way out. "Err" is shown when nothing reached the clipboard.
platform::Status CopyFloorAsMetafile(editor::Editor& e, editor::Plugins& plugins);

}  // namespace print
