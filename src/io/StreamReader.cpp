/*
 * Hands out fields from the window between pos_ and limit_. For memory the window is all the data;
 * for a file it lies in buffer_, and a Take that does not fit goes through TakeSlow to Refill,
 * which reads more. The typed readers turn a null from Take into a default value, so a caller can
 * read a whole record and look at Error() once afterwards.
 */
#include "io/StreamReader.h"

#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {

// Large enough that a file of a million marks is read in a few dozen calls.
constexpr std::size_t kBlockSize = std::size_t(1) << 20;

} // namespace

StreamReader::StreamReader(std::span<const std::uint8_t> bytes)
    : pos_(bytes.data()), limit_(bytes.data() + bytes.size()) {}

StreamReader::StreamReader(int fileDescriptor) : fd_(fileDescriptor) {
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
        // Counted from the current position, as the descriptor need not stand at the start; a
        // position at or past the end, or a failed lseek, gives 0.
        const off_t here = ::lseek(fd_, 0, SEEK_CUR);
        fileRemaining_ = std::uint64_t(st.st_size > here && here >= 0 ? st.st_size - here : 0);
    } else {
        sizeKnown_ = false;
    }
    // The buffer never holds more than the file (small files, small buffers).
    const std::size_t size =
        sizeKnown_ ? std::size_t(std::min<std::uint64_t>(fileRemaining_ + 1, kBlockSize))
                   : kBlockSize;
    // At least kMaxTake, so that the largest Take fits: a file of 100 bytes asks for 101 and gets
    // 4096.
    buffer_.resize(std::max(size, kMaxTake));
    pos_ = limit_ = buffer_.data();
}

void StreamReader::Fail(const StreamError& error) {
    if (error_)
        return;
    error_ = error;
    pos_ = limit_; // nothing more is delivered
}

std::uint64_t StreamReader::RemainingBound() const {
    const std::uint64_t buffered = std::uint64_t(limit_ - pos_);
    if (fd_ < 0)
        return buffered;
    // With no size to go by, the largest value leaves a caller's own count as the only limit.
    if (!sizeKnown_)
        return std::numeric_limits<std::uint64_t>::max();
    return buffered + fileRemaining_;
}

bool StreamReader::Refill(std::size_t n) {
    // Keep what is left, then read until n bytes are there or the file ends.
    const std::size_t left = std::size_t(limit_ - pos_);
    std::uint8_t* base = buffer_.data();
    // The ranges may overlap, hence memmove. This overwrites bytes handed out earlier, so a
    // pointer from Take is good only until the next read.
    if (left > 0 && pos_ != base)
        std::memmove(base, pos_, left);
    std::size_t have = left;
    while (have < n) {
        // Asks for all the free room, not just n, so that the following Takes are served from the
        // buffer.
        const ssize_t got = ::read(fd_, base + have, buffer_.size() - have);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The window must be valid before Fail, which closes it by moving pos_ to limit_.
            pos_ = base;
            limit_ = base + have;
            Fail({StreamError::kReadWriteFailed, errno});
            return false;
        }
        if (got == 0)
            break;
        have += std::size_t(got);
        // The file may have grown since its size was taken; the minimum keeps the count from
        // wrapping below 0.
        if (sizeKnown_)
            fileRemaining_ -= std::min<std::uint64_t>(fileRemaining_, std::uint64_t(got));
    }
    pos_ = base;
    limit_ = base + have;
    return have >= n;
}

const std::uint8_t* StreamReader::TakeSlow(std::size_t n) {
    if (error_ || n > kMaxTake)
        return nullptr;
    if (fd_ < 0 || !Refill(n)) {
        // After a refused read Refill has already recorded the error, and this call changes
        // nothing; otherwise the data has ended.
        Fail({StreamError::kEndOfFile, 0});
        return nullptr;
    }
    const std::uint8_t* p = pos_;
    pos_ += n;
    return p;
}

void StreamReader::ReadBytes(void* out, std::size_t n) {
    auto* dst = static_cast<std::uint8_t*>(out);
    while (n > 0) {
        const std::size_t piece = std::min(n, kMaxTake);
        const std::uint8_t* p = Take(piece);
        if (!p) {
            // Clears only what is still missing; pieces copied before the failure stay.
            std::memset(dst, 0, n);
            return;
        }
        std::memcpy(dst, p, piece);
        dst += piece;
        n -= piece;
    }
}

std::uint8_t StreamReader::ReadByte() {
    const std::uint8_t* p = Take(1);
    return p ? *p : 0;
}

std::uint16_t StreamReader::ReadWord() {
    const std::uint8_t* p = Take(2);
    return p ? WordAt(p) : 0;
}

Real48 StreamReader::ReadReal() {
    const std::uint8_t* p = Take(6);
    return p ? Real48::FromBytes(p) : Real48();
}

RealPoint StreamReader::ReadPoint() {
    const Real48 x = ReadReal();
    const Real48 y = ReadReal();
    return {x, y};
}

Colour StreamReader::ReadColour() {
    const std::uint8_t* p = Take(4);
    if (!p)
        return kBlack;
    return {p[0], p[1], p[2]};
}

} // namespace zolt
