/*
 * Gathers bytes in buffer_, of which the first used_ are filled. When Put finds too little room, a
 * memory writer grows the buffer and a file writer empties it to the descriptor. The last bytes of
 * a file writer stay in the buffer until Flush is called, so its user must call that before
 * looking at Error() for the final result.
 */
#include "io/StreamWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zolt {

namespace {

constexpr std::size_t kBlockSize = std::size_t(1) << 20;

} // namespace

StreamWriter::StreamWriter(std::size_t sizeHint) {
    buffer_.resize(std::max(sizeHint, kMaxPut * 4));
}

StreamWriter::StreamWriter(int fileDescriptor) : fd_(fileDescriptor) {
    buffer_.resize(kBlockSize + kMaxPut);
}

void StreamWriter::Fail(const StreamError& error) {
    if (!error_)
        error_ = error;
}

void StreamWriter::MakeRoom(std::size_t n) {
    if (fd_ >= 0) {
        // Leaves used_ at 0 even after a failure, so Put still has somewhere to point.
        Flush();
        if (buffer_.size() - used_ >= n)
            return;
    }
    // Doubling keeps the copying rare; growth may move the buffer, so pointers from earlier Puts
    // no longer hold.
    buffer_.resize(std::max(buffer_.size() * 2, used_ + n + kMaxPut));
}

void StreamWriter::WriteBytes(const void* bytes, std::size_t n) {
    const auto* src = static_cast<const std::uint8_t*>(bytes);
    while (n > 0) {
        const std::size_t piece = std::min(n, kMaxPut);
        std::memcpy(Put(piece), src, piece);
        src += piece;
        n -= piece;
    }
}

void StreamWriter::WriteColour(Colour c) {
    std::uint8_t* p = Put(4);
    p[0] = c.red;
    p[1] = c.green;
    p[2] = c.blue;
    p[3] = 0;
}

void StreamWriter::Flush() {
    if (fd_ < 0)
        return;
    const std::uint8_t* p = buffer_.data();
    std::size_t left = used_;
    used_ = 0; // after a failure the bytes are dropped: the stream writes nothing more
    while (left > 0 && !error_) {
        const ssize_t put = ::write(fd_, p, left);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            // A full disk, a spent quota and a file size limit all count as a short write, without
            // their errno.
            if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
                Fail({StreamError::kShortWrite, 0});
            else
                Fail({StreamError::kReadWriteFailed, errno});
            break;
        }
        if (put == 0) {
            Fail({StreamError::kShortWrite, 0});
            break;
        }
        // write may accept only part; the loop goes on with the rest.
        p += put;
        left -= std::size_t(put);
    }
}

std::vector<std::uint8_t> StreamWriter::TakeBytes() {
    buffer_.resize(used_);
    std::vector<std::uint8_t> bytes = std::move(buffer_);
    // The move took the storage away; new room lets the writer collect again from the start.
    buffer_.assign(kMaxPut * 4, 0);
    used_ = 0;
    return bytes;
}

} // namespace zolt
