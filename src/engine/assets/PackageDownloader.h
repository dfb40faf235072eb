#pragma once

#include "engine/assets/PackageManifest.h"
#include "engine/time/Task.h"

inline namespace Engine {

/// Where a package's files are hosted.
class RemoteAddresses {
public:
    virtual ~RemoteAddresses() = default;

    [[nodiscard]] virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    [[nodiscard]] virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;

    /// Attempts take turns, from the main address at 0.
    [[nodiscard]] std::string UrlFor(int attempt, const std::string& fileName) const {
        return attempt % 2 == 0 ? GetRemoteMainURL(fileName) : GetRemoteFallbackURL(fileName);
    }
};

struct DownloadLimits {
    std::size_t parallelFiles = 1;
    int retries = 0;
    double timeout = 0;
};

struct DownloadProgress {
    int totalCount = 0;
    int currentCount = 0;
    std::int64_t totalBytes = 0;
    std::int64_t currentBytes = 0;

    friend bool operator==(const DownloadProgress&, const DownloadProgress&) = default;
};

/// Fetches files of a package, and hands on only those that match their size and hash.
class PackageDownloader {
public:
    struct Work {
        std::vector<PackageFile> files;
        std::shared_ptr<const RemoteAddresses> remote;
        /// False when the file could not be kept.
        std::function<bool(const PackageFile&, std::string_view bytes)> store;
        std::function<void()> whenWhole;
    };

    PackageDownloader(Work work, DownloadLimits limits);

    [[nodiscard]] const DownloadProgress& Progress() const { return _progress; }
    [[nodiscard]] bool Succeeded() const { return _progress.currentCount == _progress.totalCount; }
    /// Ends when all is there, or at the first file that has used up its retries.
    Task Run();

    Signal<const std::string&, std::int64_t> FileStarted;
    Signal<const DownloadProgress&> Progressed;
    Signal<const std::string&, const std::string&> FileFailed;
    Signal<bool> Finished;

private:
    struct Transfer;

    [[nodiscard]] Transfer Begin(const PackageFile& file, int attempt) const;
    /// What is wrong with a transfer that has ended; empty once its file is stored.
    [[nodiscard]] std::string Conclude(const Transfer& transfer) const;
    Task FetchAll();

    Work _work;
    DownloadLimits _limits;
    DownloadProgress _progress;
};

} // namespace Engine
