#pragma once

#include "io/StreamError.h"
#include "model/Point.h"
#include "model/Real48.h"
#include "platform/Colour.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zolt {

// The writing side of an object stream: collects bytes in memory, or writes
// them to an open file descriptor in large blocks. The first failure puts
// the writer in its error state: later writes do nothing.
class StreamWriter {
public:
    // Collects the bytes in memory (see TakeBytes), with room for about
    // sizeHint of them before it grows.
    explicit StreamWriter(std::size_t sizeHint = 0);
    // Writes to an open file descriptor, which the caller keeps and closes.
    explicit StreamWriter(int fileDescriptor);

    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    const std::optional<StreamError>& Error() const { return error_; }
    bool Failed() const { return error_.has_value(); }
    void Fail(const StreamError& error);

    // Room for n bytes (n at most kMaxPut) that the caller fills at once.
    static constexpr std::size_t kMaxPut = 4096;
    std::uint8_t* Put(std::size_t n) {
        if (buffer_.size() - used_ < n)
            MakeRoom(n);
        std::uint8_t* p = buffer_.data() + used_;
        used_ += n;
        return p;
    }

    void WriteBytes(const void* bytes, std::size_t n);
    void WriteByte(std::uint8_t b) { *Put(1) = b; }
    void WriteWord(std::uint16_t w) {
        std::uint8_t* p = Put(2);
        p[0] = std::uint8_t(w);
        p[1] = std::uint8_t(w >> 8);
    }
    void WriteReal(Real48 r) { r.ToBytes(Put(6)); }
    void WritePoint(const RealPoint& p) {
        WriteReal(p.x);
        WriteReal(p.y);
    }
    // Red, green, blue, 0.
    void WriteColour(Colour c);

    // Writes what is buffered to the file (nothing to do in memory).
    void Flush();

    // Memory writers: everything written so far.
    std::vector<std::uint8_t> TakeBytes();

private:
    void MakeRoom(std::size_t n);

    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
    int fd_ = -1;
    std::optional<StreamError> error_;
};

// Puts the little-endian word w at p.
inline void PutWord(std::uint8_t* p, std::uint16_t w) {
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
}

} // namespace zolt
