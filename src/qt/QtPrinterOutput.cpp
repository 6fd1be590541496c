/*
 * Provides three places for a printed page to go: a PDF file, standard output, or a printer
 * through the lp command. Each is made by Opened, which hands it out only once its Open has
 * succeeded. The page is then written to Device, and Deliver checks it and sends it on; an output
 * dropped without Deliver sends nothing. Failures are returned as text that starts with the place
 * concerned wherever the system's reason is quoted.
 */
#include "qt/QtPrinterOutput.h"

#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "qt/QtText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <string_view>
#include <unistd.h>

namespace zolt::qt {

namespace {

// "/home/page.pdf" gives "page.pdf"; a path without a slash is returned whole. The result points
// into path and lasts only as long as it does.
std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The file the page is written into must have taken every byte.
std::optional<std::string> WriteFailure(const QFileDevice& file, std::string_view name) {
    if (file.error() == QFileDevice::NoError)
        return std::nullopt;
    return std::string(name) + ": " + ToUtf8(file.errorString());
}

// Writes through the descriptor of an AtomicFileWriter, and only Commit puts the result at path_.
// A failed write returns before Commit.
class PdfFileOutput final : public QtPrinterOutput {
public:
    explicit PdfFileOutput(std::string path) : path_(std::move(path)) {}

    std::string Open() {
        if (const int error = writer_.Open(path_))
            return std::string(FileNameOf(path_)) + ": " + FileReasonText(error);
        // DontCloseHandle leaves the descriptor to writer_, which still needs it for Commit after
        // file_ has been closed.
        if (!file_.open(writer_.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return std::string(FileNameOf(path_)) + ": " + ToUtf8(file_.errorString());
        return {};
    }

    QIODevice& Device() override { return file_; }

    std::optional<std::string> Deliver() override {
        // Buffered bytes may fail only when they are flushed, so the flush comes before the error
        // is read, and the error is read before close, which ignores errors of its own flush.
        file_.flush();
        std::optional<std::string> failure = WriteFailure(file_, FileNameOf(path_));
        file_.close();
        if (failure)
            return failure;
        if (const int error = writer_.Commit())
            return std::string(FileNameOf(path_)) + ": " + FileReasonText(error);
        return std::nullopt;
    }

private:
    std::string path_;
    AtomicFileWriter writer_; // declared before the file: the file closes first
    QFile file_;
};

// Collects the page in memory, so nothing reaches standard output until the whole page is done.
class PdfStandardOutput final : public QtPrinterOutput {
public:
    PdfStandardOutput() : buffer_(&bytes_) {}

    std::string Open() {
        if (!buffer_.open(QIODevice::WriteOnly))
            return "standard output: " + ToUtf8(buffer_.errorString());
        return {};
    }

    QIODevice& Device() override { return buffer_; }

    std::optional<std::string> Deliver() override {
        buffer_.close();
        const std::string_view page(bytes_.constData(), std::size_t(bytes_.size()));
        if (const int error = WriteAll(STDOUT_FILENO, page))
            return "standard output: " + FileReasonText(error);
        return std::nullopt;
    }

private:
    // Declared before buffer_, which writes into it and must go first.
    QByteArray bytes_;
    QBuffer buffer_;
};

// Keeps the page in a temporary file and has lp print it by name.
class PrinterSpool final : public QtPrinterOutput {
public:
    // Qt replaces the XXXXXX with characters that make the name unique, so jobs running at once do
    // not share a file.
    PrinterSpool(QString printer, QString title)
        : printer_(std::move(printer)), title_(std::move(title)),
          spool_(QDir::tempPath() + "/zolt-print-XXXXXX.pdf") {}

    std::string Open() {
        if (!spool_.open())
            return "The spool file: " + ToUtf8(spool_.errorString());
        return {};
    }

    QIODevice& Device() override { return spool_; }

    std::optional<std::string> Deliver() override {
        // lp is another process and reads the file by name, so every byte must have left this
        // one's buffer first.
        spool_.flush();
        if (std::optional<std::string> failure = WriteFailure(spool_, "The spool file"))
            return failure;
        QProcess lp;
        // The arguments go to lp as a list, without a shell, so spaces or quotes in the title need
        // no escaping. The "--" ends the options.
        lp.start("lp", {"-d", printer_, "-t", title_, "--", spool_.fileName()});
        if (!lp.waitForStarted())
            return "The print system's lp command cannot be started.";
        // Closes lp's standard input, so it cannot sit waiting for something to be typed.
        lp.closeWriteChannel();
        // Waits at most 120000 milliseconds, two minutes. The exit status is tested before the
        // exit code, which means nothing after a crash.
        if (!lp.waitForFinished(120000) || lp.exitStatus() != QProcess::NormalExit ||
            lp.exitCode() != 0) {
            // Whatever lp wrote to its error output is added after a colon; if it wrote nothing,
            // the message ends at "the page".
            const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
            return "The printer " + ToUtf8(printer_) + " did not take the page" +
                   (said.isEmpty() ? std::string() : ": " + ToUtf8(said));
        }
        return std::nullopt;
    }

private:
    QString printer_;
    QString title_;
    QTemporaryFile spool_; // removed with the output, once lp has taken its copy
};

// An empty string from Open means success. On failure the output is destroyed here and the caller
// gets null with the reason.
template <typename Output, typename... Args> QtPrinterOutputOpening Opened(Args&&... args) {
    auto output = std::make_unique<Output>(std::forward<Args>(args)...);
    std::string failure = output->Open();
    if (!failure.empty())
        return {nullptr, std::move(failure)};
    return {std::move(output), {}};
}

} // namespace

QtPrinterOutputOpening OpenPdfFileOutput(const std::string& path) {
    return Opened<PdfFileOutput>(path);
}

QtPrinterOutputOpening OpenPdfStandardOutput() {
    return Opened<PdfStandardOutput>();
}

QtPrinterOutputOpening OpenPrinterSpool(const QString& printer, const QString& title) {
    return Opened<PrinterSpool>(printer, title);
}

} // namespace zolt::qt
