/*
 * Paints pieces into a screen on several threads while more pieces are still being added. The
 * client is cut into bands; a band is erased first and then takes the pieces in the order they
 * were added, and a piece must be made before a band paints it. Threads loop through NextTask, Run
 * and Complete, holding mutex_ except during Run. Add feeds the list, Finish closes it and joins
 * in the work, and Stop or a declining canvas ends everything early.
 */
#include "raster/AheadBands.h"

#include "raster/QuadBands.h"

#include <algorithm>

namespace zolt::raster {

AheadBands::AheadBands(const BandFill& fill, const Screen& screen, int threads)
    : fill_(fill), screen_(screen) {
    const int painting = std::max(1, threads);
    const IntRect& client = screen.client;
    const std::vector<std::int32_t> edges = BandEdges(client.top, client.bottom, painting);
    for (std::size_t band = 0; band + 1 < edges.size(); ++band)
        bands_.push_back({{client.left, edges[band], client.right, edges[band + 1]}});
    // One thread fewer than asked for is started, because the caller of Finish works too: 4 gives
    // three workers, and 1 gives none, so nothing is painted before Finish. The bands must be
    // complete before a worker starts.
    for (int worker = 1; worker < painting; ++worker)
        threads_.emplace_back([this] { Work(); });
}

AheadBands::~AheadBands() {
    Stop();
}

void AheadBands::Add(PaintAhead::Piece piece) {
    {
        const std::lock_guard lock(mutex_);
        // A piece that misses the client is never painted: nothing to make.
        const bool shown = piece.bounds.Intersects(screen_.client);
        // The piece is listed as already made, so it needs no preparing but doesn't hold up those
        // behind it.
        entries_.push_back({std::move(piece), !shown});
    }
    changed_.notify_all();
}

bool AheadBands::Finish() {
    {
        const std::lock_guard lock(mutex_);
        // Until this is set, workers that have painted everything wait for more pieces instead of
        // leaving.
        closed_ = true;
    }
    changed_.notify_all();
    Work();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    const std::lock_guard lock(mutex_);
    return !stopping_ && !declined_;
}

void AheadBands::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void AheadBands::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_ || (closed_ && AllPainted()))
            return;
        Task task = NextTask();
        if (task.kind == Task::Kind::None) {
            // The search for a task and the start of the wait happen under one lock, so no change
            // slips in between. After waking, the loop checks everything again.
            changed_.wait(lock);
            continue;
        }
        lock.unlock();
        Run(task);
        lock.lock();
        Complete(task);
        // One finished task can open work for several threads, as a made piece does for every band
        // waiting on it.
        changed_.notify_all();
    }
}

bool AheadBands::AllPainted() const {
    return std::all_of(bands_.begin(), bands_.end(), [this](const Band& band) {
        return band.erased && !band.busy && band.next == entries_.size();
    });
}

// The erase first (bands erased early are ready when their first piece
// comes), then the making of the next piece, then a band's painting.
AheadBands::Task AheadBands::NextTask() {
    Task task;
    for (Band& band : bands_) {
        if (!band.erased && !band.busy) {
            band.busy = true;
            task.kind = Task::Kind::Erase;
            task.band = &band;
            return task;
        }
    }
    while (toMake_ < entries_.size() && entries_[toMake_].made)
        ++toMake_;
    if (toMake_ < entries_.size()) {
        task.kind = Task::Kind::Make;
        // Moving toMake_ on claims the piece for this thread. Tasks keep pointers to entries while
        // the mutex is free and Add may append, so entries_ must not move its elements as it
        // grows.
        task.entry = &entries_[toMake_++];
        return task;
    }
    if (TakePaint(task))
        task.kind = Task::Kind::Paint;
    return task;
}

// The band furthest behind that is free and has made pieces to paint: the
// pieces from its next one as far as the first not made yet.
bool AheadBands::TakePaint(Task& task) {
    Band* behind = nullptr;
    for (Band& band : bands_) {
        if (band.busy || !band.erased || band.next == entries_.size() || !entries_[band.next].made)
            continue;
        if (behind == nullptr || band.next < behind->next)
            behind = &band;
    }
    if (behind == nullptr)
        return false;
    behind->busy = true;
    task.band = behind;
    // With next at 2, pieces 2, 3 and 5 made and 4 not, the batch is 2 and 3; taking 5 as well
    // would break the painting order.
    for (std::size_t i = behind->next; i < entries_.size() && entries_[i].made; ++i)
        task.pieces.push_back(&entries_[i]);
    return true;
}

void AheadBands::Run(Task& task) {
    switch (task.kind) {
    case Task::Kind::Erase:
        EraseBand(*task.band);
        break;
    case Task::Kind::Make:
        if (task.entry->piece.prepare)
            task.entry->piece.prepare();
        break;
    case Task::Kind::Paint:
        PaintBand(*task.band, task.pieces);
        break;
    case Task::Kind::None:
        break;
    }
}

void AheadBands::Complete(const Task& task) {
    switch (task.kind) {
    case Task::Kind::Erase:
        task.band->erased = true;
        task.band->busy = false;
        break;
    case Task::Kind::Make:
        task.entry->made = true;
        break;
    case Task::Kind::Paint:
        // The band moves past its whole batch only now: from 2, a batch of two leads to 4.
        task.band->next += task.pieces.size();
        task.band->busy = false;
        break;
    case Task::Kind::None:
        break;
    }
}

IntRect AheadBands::DeviceRows(const IntRect& rows) const {
    const std::int32_t s = screen_.scale;
    // At scale 2, client rows 10 to 20 become device rows 20 to 40.
    return {rows.left * s, rows.top * s, rows.right * s, rows.bottom * s};
}

void AheadBands::EraseBand(const Band& band) const {
    const PixelRows& pixels = screen_.pixels;
    // Clipping to the pixel buffer keeps the fill from writing outside its memory.
    const IntRect device = DeviceRows(band.rows).Intersection({0, 0, pixels.width, pixels.height});
    if (device.IsEmpty())
        return;
    for (std::int32_t y = device.top; y < device.bottom; ++y) {
        std::uint32_t* const row = pixels.Row(y) + device.left;
        std::fill(row, row + device.Width(), screen_.background);
    }
}

// A canvas declining anything ends the paint: it cannot stand, and the
// window is painted as usual.
void AheadBands::PaintBand(const Band& band, const std::vector<const Entry*>& pieces) {
    QuadBandCanvas canvas(fill_, DeviceRows(band.rows), {0, 0});
    for (const Entry* entry : pieces) {
        // Bounds and band are compared in client pixels; only the canvas gets the scaled rows.
        if (entry->piece.bounds.Intersects(band.rows))
            entry->piece.paint(canvas, band.rows);
        if (canvas.Declined())
            break;
    }
    if (canvas.Declined()) {
        // Run is called without the mutex, so it is taken here. The other threads leave after
        // their current task, and Finish returns false.
        const std::lock_guard lock(mutex_);
        declined_ = true;
        stopping_ = true;
    }
}

} // namespace zolt::raster
