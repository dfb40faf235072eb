/*
 * Command-line front end of the asset packer: one command makes a signing key, the other packs a
 * folder, signs it and writes the hosted files out. Errors from either command travel up as
 * exceptions and end in exit code 1, while a command line that fits neither form gives 2.
 */
#include "engine/data/Files.h"
#include "pack/Packer.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

void NewKey(const fs::path& keyFile) {
    const SigningKey key = SigningKey::Generate();
    key.SaveNew(keyFile);
    // Printed only after the save, so a key that could not be stored is never announced.
    fmt::print("{0}\n", key.PublicKey());
}

void Build(const fs::path& source, const fs::path& keyFile, const fs::path& output) {
    const auto write = [&output](const std::string& name, std::string_view bytes) {
        if (!WriteFile(output / name, bytes))
            throw PackageError("cannot write " + (output / name).string());
    };
    // A key that fails to load throws here, before anything is written to the output folder.
    HostedFiles files = BuildPackage(source, SigningKey::Load(keyFile));
    // Last, so that a host that serves the folder never names a version whose files are still to come.
    const auto version = files.extract(PackageManifest::VersionFileName(PackageName));
    for (const auto& [name, bytes] : files)
        write(name, bytes);
    write(version.key(), version.mapped());
    fmt::print("{0}\n", version.mapped());
}

} // namespace
} // namespace Pack

int main(int argc, char** argv) {
    // The program name is dropped, so `build` counts four arguments: the word itself and three
    // paths.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "new-key") {
            Pack::NewKey(arguments[1]);
        } else if (arguments.size() == 4 && arguments[0] == "build") {
            Pack::Build(arguments[1], arguments[2], arguments[3]);
        } else {
            fmt::print(stderr, "usage: ombrel-pack new-key KEY_FILE | build SOURCE_DIR KEY_FILE OUTPUT_DIR\n");
            return 2;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "ombrel-pack: {0}\n", error.what());
        return 1;
    }
}
