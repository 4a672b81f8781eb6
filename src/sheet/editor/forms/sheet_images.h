#pragma once
// The sheet window's image lists, by the keys of the buttons that show them: ImageList2 the text
// alignments, ImageList4 the view buttons, ImageList1 the pointer of an area zoom; the pictures of
// the buttons that have no caption of their own (the page steps, the save button, the form objects).
#include "summary/forms/toolbar_images.h"

namespace sheet_editor {

summary::ToolbarImageList ImageList1();
summary::ToolbarImageList ImageList2();
summary::ToolbarImageList ImageList4();
summary::ToolbarImageList ButtonPictures();

}  // namespace sheet_editor
