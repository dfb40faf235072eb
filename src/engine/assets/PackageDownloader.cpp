/*
 * Downloads a list of files, several at a time, and reports on the way through signals. `Run`
 * drives `FetchAll`, which looks at the running transfers once a frame: `Begin` starts one, and
 * `Conclude` checks and stores its result. A file that fails is tried again until its retries are
 * used up, which ends the whole download.
 */
#include "engine/assets/PackageDownloader.h"

#include "engine/net/Http.h"

inline namespace Engine {

struct PackageDownloader::Transfer {
    // Refers into `_work.files`, which must not change while transfers run.
    const PackageFile& file;
    int attempt;
    HttpCall call;
};

PackageDownloader::PackageDownloader(Work work, DownloadLimits limits) : _work(std::move(work)), _limits(limits) {
    for (const PackageFile& file : _work.files) {
        ++_progress.totalCount;
        _progress.totalBytes += file.size;
    }
}

Task PackageDownloader::Run() {
    co_await FetchAll();
    // Called before `Finished` is sent, so subscribers find the new version already in use.
    if (Succeeded())
        _work.whenWhole();
    Finished.Emit(Succeeded());
}

Task PackageDownloader::FetchAll() {
    std::vector<Transfer> running;
    auto next = _work.files.begin();
    std::int64_t storedBytes = 0;
    while (!Succeeded()) {
        for (; running.size() < _limits.parallelFiles && next != _work.files.end(); ++next) {
            FileStarted.Emit(next->path, next->size);
            running.push_back(Begin(*next, 0));
        }
        co_await NextFrame();

        const DownloadProgress before = _progress;
        std::int64_t arrivingBytes = 0;
        // The list is emptied first; transfers still under way and new attempts are put back.
        for (Transfer& transfer : std::exchange(running, {})) {
            if (!transfer.call.IsDone()) {
                arrivingBytes += std::min(static_cast<std::int64_t>(transfer.call.BytesReceived()), transfer.file.size);
                running.push_back(std::move(transfer));
            } else if (const std::string error = Conclude(transfer); error.empty()) {
                ++_progress.currentCount;
                storedBytes += transfer.file.size;
            } else if (transfer.attempt < _limits.retries) {
                running.push_back(Begin(transfer.file, transfer.attempt + 1));
            } else {
                FileFailed.Emit(transfer.file.path, error);
                co_return;
            }
        }
        // A retry does not make the bar run backwards.
        _progress.currentBytes = std::max(before.currentBytes, storedBytes + arrivingBytes);
        if (_progress != before)
            Progressed.Emit(_progress);
    }
}

PackageDownloader::Transfer PackageDownloader::Begin(const PackageFile& file, int attempt) const {
    return {file, attempt,
            HttpCall({.url = _work.remote->UrlFor(attempt, file.HostedName()),
                      .timeout = _limits.timeout,
                      .maxBytes = static_cast<std::size_t>(file.size)})};
}

std::string PackageDownloader::Conclude(const Transfer& transfer) const {
    const HttpResponse& response = transfer.call.Response();
    if (!response.IsOk())
        return response.error;
    // Checked before it is stored, so only bytes that match the manifest are written.
    if (!transfer.file.Matches(response.body))
        return "It is not the file that the manifest lists";
    return _work.store(transfer.file, response.body) ? "" : "It cannot be written";
}

} // namespace Engine
