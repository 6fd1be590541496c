/*
 * Encodes an image as PNG in memory and, for a file, hands the finished bytes over to replace its
 * contents. As encoding comes first, an image that cannot be encoded never touches the file.
 */
#include "qt/QtPngFile.h"

#include "io/FileHandle.h"
#include "io/FileReasons.h"

#include <QBuffer>
#include <QByteArray>

namespace zolt::qt {

std::optional<std::string> PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    // Copied by length, since PNG data contains zero bytes.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::optional<std::string> WritePngFile(const QImage& image, const std::string& path) {
    const std::optional<std::string> bytes = PngBytes(image);
    if (!bytes)
        return "the image cannot be encoded as PNG";
    if (const int reason = ReplaceFileContents(path, *bytes))
        return FileReasonText(reason);
    return std::nullopt;
}

} // namespace zolt::qt
