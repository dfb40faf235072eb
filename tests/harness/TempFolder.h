/*
 * Makes a uniquely named folder in the system's temporary place and removes it with its contents
 * on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

/// An empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ombrel-XXXXXX";
        // Writes the unique name over the X's, so the pattern must be writable.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder could be made");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code leftBehind;
        remove_all(_path, leftBehind);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
