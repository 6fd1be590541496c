#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace zolt::qt {

// The image as the bytes of a PNG file; nothing when it cannot be encoded.
std::optional<std::string> PngBytes(const QImage& image);

// Writes the image as a PNG file at path through the safe replace of
// AtomicFileWriter: a failed write leaves the previous file as it was and
// nothing else behind. Nothing when written, else the reason in plain words
// ("No space left on device", "it is a device, not a file").
std::optional<std::string> WritePngFile(const QImage& image, const std::string& path);

} // namespace zolt::qt
