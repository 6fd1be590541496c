#pragma once

#include "io/StreamError.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace zolt {

// The reading side of an object stream: little-endian words, six-byte reals,
// points and colours, from bytes in memory or from an open file read in
// large blocks. The first failure puts the reader in its error state: every
// later read delivers zero bytes (zeros) and reports nothing more.
class StreamReader {
public:
    // Reads bytes in memory; they must outlive the reader.
    explicit StreamReader(std::span<const std::uint8_t> bytes);
    // Reads an open file descriptor from its current position; the caller
    // keeps and closes the descriptor.
    explicit StreamReader(int fileDescriptor);

    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    const std::optional<StreamError>& Error() const { return error_; }
    bool Failed() const { return error_.has_value(); }
    // Puts the reader in its error state, unless it is in it already.
    void Fail(const StreamError& error);

    // n contiguous bytes (n at most kMaxTake), or null on failure (end of
    // the data, a refused read, or an earlier failure).
    static constexpr std::size_t kMaxTake = 4096;
    const std::uint8_t* Take(std::size_t n) {
        if (limit_ - pos_ >= std::ptrdiff_t(n) && !error_) {
            const std::uint8_t* p = pos_;
            pos_ += n;
            return p;
        }
        return TakeSlow(n);
    }

    // n contiguous bytes if the data at hand holds them, else null; never
    // fails the reader (a fast path ahead of Take).
    const std::uint8_t* TryTake(std::size_t n) {
        if (limit_ - pos_ >= std::ptrdiff_t(n) && !error_) {
            const std::uint8_t* p = pos_;
            pos_ += n;
            return p;
        }
        return nullptr;
    }

    // Copies n bytes; zeros on failure.
    void ReadBytes(void* out, std::size_t n);
    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::int16_t ReadSignedWord() { return std::int16_t(ReadWord()); }
    Real48 ReadReal();
    RealPoint ReadPoint();
    // Red, green, blue and a fourth byte, which is ignored.
    Colour ReadColour();

    // At most this many bytes remain (used to bound what a count may
    // reserve); the largest value when the source cannot tell.
    std::uint64_t RemainingBound() const;

private:
    const std::uint8_t* TakeSlow(std::size_t n);
    bool Refill(std::size_t n);

    const std::uint8_t* pos_ = nullptr;
    const std::uint8_t* limit_ = nullptr;
    std::optional<StreamError> error_;
    // File sources only.
    int fd_ = -1;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t fileRemaining_ = 0; // bytes after the buffer, when known
    bool sizeKnown_ = true;
};

// The little-endian word at p.
inline std::uint16_t WordAt(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

} // namespace zolt
