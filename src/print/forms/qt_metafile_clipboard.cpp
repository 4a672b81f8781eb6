/*
 * Puts one drawing on the clipboard in two formats at once, so the pasting program can take
 * whichever it understands.
 */
#include "print/forms/qt_metafile_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace print {

platform::Status QtMetafileClipboard::Put(const std::string& emf, const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || emf.empty()) return platform::Error("the metafile could not be copied");
    auto* data = new QMimeData;  // the clipboard takes it
    // The bytes are copied with their explicit length, so zeros inside the metafile survive.
    data->setData(kEmfMimeType, QByteArray(emf.data(), static_cast<qsizetype>(emf.size())));
    data->setImageData(image);
    clipboard->setMimeData(data);
    return {};
}

}  // namespace print
