#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <type_traits>
#include <vector>

inline namespace UI {

/// Makes a row for every record of one answer, a slice each frame, so that however long the answer, the screen moves
/// on while it fills. The first slice is made at once, so a list of the usual length is whole in the frame of its
/// answer. A newer fill replaces an unfinished one, and a fill ends with its owner.
class RowFill {
public:
    /// About a screenful at once, and few enough that a frame that makes them still has time to draw.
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
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0 && i % RowsPerFrame == 0)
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
