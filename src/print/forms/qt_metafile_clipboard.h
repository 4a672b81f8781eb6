#pragma once
// The system clipboard for the metafile copy: the metafile's bytes under the enhanced-metafile type
// and the same drawing as an image.
#include <QImage>
#include <string>

#include "print/metafile_copy.h"

namespace print {

inline constexpr const char* kEmfMimeType = "image/x-emf";

class QtMetafileClipboard final : public MetafileClipboard {
  public:
    platform::Status Put(const std::string& emf, const QImage& image) override;
};

}  // namespace print
