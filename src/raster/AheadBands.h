#pragma once

#include "platform/PaintAhead.h"
#include "raster/QuadBandCanvas.h"
#include "raster/QuadFiller.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zolt::raster {

// The band threads of a paint made ahead (PaintAhead): the client is cut
// into horizontal bands; each band is erased, then paints the pieces in the
// order they were added, on a QuadBandCanvas of its own rows. A thread that
// is free takes whatever can be done next: the erase of a band, the making
// of the next piece nobody has made (so that several pieces are made at
// once, and none is painted before it is made), or the pieces made and not
// yet painted in the band that is furthest behind. A band is painted by one
// thread at a time, so its pieces keep their order; bands write only their
// own rows. The threads start with the paint; Finish has the calling
// thread work with them until everything is painted.
class AheadBands {
public:
    // The pixels painted and how the client lies on them.
    struct Screen {
        PixelRows pixels;
        // The client in logical pixels; a logical pixel is scale device
        // pixels across and down.
        IntRect client;
        std::int32_t scale = 1;
        std::uint32_t background = 0;
    };

    // threads: how many paint, the one that calls Finish among them (1: it
    // alone, at Finish).
    AheadBands(const BandFill& fill, const Screen& screen, int threads);
    // Stops as Stop does.
    ~AheadBands();
    AheadBands(const AheadBands&) = delete;
    AheadBands& operator=(const AheadBands&) = delete;

    int Bands() const { return int(bands_.size()); }

    void Add(PaintAhead::Piece piece);
    // No more pieces: the calling thread works with the others until every
    // band has painted every piece. True when no band's canvas declined
    // anything (and Stop was not called).
    bool Finish();
    // The threads stop after what they have in hand; nothing more is
    // painted.
    void Stop();

private:
    struct Entry {
        PaintAhead::Piece piece;
        bool made = false;
    };
    struct Band {
        IntRect rows; // logical pixels
        bool erased = false;
        bool busy = false;
        // The first piece the band has not painted yet.
        std::size_t next = 0;
    };
    // What a thread does next, taken under the lock and done without it.
    struct Task {
        enum class Kind { None, Erase, Make, Paint } kind = Kind::None;
        Band* band = nullptr;
        Entry* entry = nullptr;
        std::vector<const Entry*> pieces;
    };

    void Work();
    Task NextTask();
    bool TakePaint(Task& task);
    void Run(Task& task);
    void Complete(const Task& task);
    bool AllPainted() const;
    void EraseBand(const Band& band) const;
    void PaintBand(const Band& band, const std::vector<const Entry*>& pieces);
    IntRect DeviceRows(const IntRect& rows) const;

    const BandFill& fill_;
    const Screen screen_;
    std::vector<Band> bands_;
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable changed_;
    // Entries keep their places as pieces are added.
    std::deque<Entry> entries_;
    // The first piece no thread has taken to make.
    std::size_t toMake_ = 0;
    bool closed_ = false;
    bool stopping_ = false;
    bool declined_ = false;
};

} // namespace zolt::raster
