/*
 * Makes a picture in memory that the caller draws on through Page and collects as bytes with
 * Finish. StartQtPicture checks the size, picks the PNG or PDF kind and answers null if it cannot
 * be started. In both kinds Finish ends the canvas before it reads the result, so drawing must be
 * over by then.
 */
#include "qt/QtPicture.h"

#include "qt/QtCanvas.h"
#include "qt/QtPngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace zolt::qt {

namespace {

class PngPicture final : public Picture {
public:
    // The canvas is made on the member image_, not on the parameter, which has been moved from by
    // then.
    explicit PngPicture(QImage image) : image_(std::move(image)), canvas_(image_) {}

    Canvas& Page() override { return canvas_; }
    std::optional<std::string> Finish() override {
        canvas_.End();
        return PngBytes(image_);
    }

private:
    // Declared before canvas_, so the image exists when the canvas is made on it and outlives it.
    QImage image_;
    QtCanvas canvas_;
};

class PdfPicture final : public Picture {
public:
    explicit PdfPicture(IntSize points) : writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(72);
        writer_.setCreator("ZOLT");
        // ExactMatch keeps the size asked for: 596 by 842 points is not rounded to the nearby A4
        // of 595 by 842.
        writer_.setPageLayout(
            QPageLayout(QPageSize(QSizeF(points.width, points.height), QPageSize::Point, QString(),
                                  QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // Comes last because beginning to paint starts the first page, which takes the resolution
        // and layout set before.
        canvas_ = std::make_unique<QtCanvas>(writer_);
    }
    ~PdfPicture() override { canvas_.reset(); }

    bool IsActive() const { return canvas_->IsActive(); }

    Canvas& Page() override { return *canvas_; }
    std::optional<std::string> Finish() override {
        // If the page cannot be ended, the bytes in the buffer are no complete PDF and are not
        // handed out.
        if (!canvas_->End())
            return std::nullopt;
        const QByteArray& bytes = buffer_.data();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }

private:
    // Made in this order and gone in reverse: the page ends before its
    // writer, the writer before its buffer.
    QBuffer buffer_;
    QPdfWriter writer_;
    std::unique_ptr<QtCanvas> canvas_;
};

} // namespace

std::unique_ptr<Picture> StartQtPicture(const PictureRequest& request) {
    const IntSize size = request.size;
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    if (request.format == PictureFormat::Pdf) {
        auto pdf = std::make_unique<PdfPicture>(size);
        if (!pdf->IsActive())
            return nullptr;
        return pdf;
    }
    QImage image(size.width, size.height,
                 request.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    // A new QImage has uninitialised pixels, so they are filled before anything is drawn.
    image.fill(request.transparent ? Qt::transparent : Qt::white);
    return std::make_unique<PngPicture>(std::move(image));
}

} // namespace zolt::qt
