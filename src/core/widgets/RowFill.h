#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <type_traits>
#include <vector>

inline namespace UI {

/// Makes a row for every record of one answer. A list of the usual length is made at once, whole in the frame of its
/// answer. A longer one comes a slice each frame, so that however long the answer, the screen moves on while it fills;
/// its first slice waits for the next frame, which then has those rows to draw and not the reading of the answer too.
/// A newer fill replaces an unfinished one, and a fill ends with its owner.
class RowFill {
public:
    /// The longest page that the server sends.
    static constexpr std::size_t RowsAtOnce = 30;
    /// About a screenful, and few enough that a frame that makes them still has time to draw.
    static constexpr std::size_t RowsPerFrame = 8;

    explicit RowFill(const Behaviour& owner) : _owner(owner.WhileAlive()) {}

    /// Calls `addRow` with each record in turn, and then `done`.
    template <class Record>
    void Start(std::vector<Record> records, std::type_identity_t<std::function<void(const Record&)>> addRow,
               std::function<void()> done = {}) {
        _slices.Stop();
        _slices = Clock::Start(_owner, Slices(std::move(records), std::move(addRow), std::move(done)));
    }

    /// Leaves the rows made so far.
    void Stop() { _slices.Stop(); }
    [[nodiscard]] bool IsFilling() const { return _slices.IsRunning(); }

private:
    template <class Record>
    static Task Slices(std::vector<Record> records, std::function<void(const Record&)> addRow,
                       std::function<void()> done) {
        const bool isLong = records.size() > RowsAtOnce;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (isLong && i % RowsPerFrame == 0)
                co_await NextFrame();
            addRow(records[i]);
        }
        if (done)
            done();
    }

    Lifetime _owner;
    Job _slices;
};

} // namespace UI
