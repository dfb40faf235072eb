/*
 * Starts the game from the command line. The options are read and checked first; then Run loads
 * the settings, makes the data folder, builds the application with its device, network and sound
 * services, and enters the main loop with the boot scene. Failures on the way are thrown as
 * exceptions, which main turns into a message on stderr and exit code 2.
 */
#include "core/Startup.h"
#include "engine/app/Application.h"
#include "engine/scene/Stage.h"

#include <span>

namespace {

// What the command line does not set keeps these defaults; an empty panel means that none was
// asked for.
struct Options {
    std::string settingsFile;
    std::string dataFolder = Application::DefaultDataFolder("ombrel");
    std::string panel;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    // Index 0 is the program's name, and after it flags and values come in pairs: flags at 1, 3
    // and 5, values at 2, 4 and 6. If a flag is repeated, the last value wins.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string_view flag = arguments[i];
        std::string* value = flag == "--settings"   ? &options.settingsFile
                             : flag == "--data-dir" ? &options.dataFolder
                             : flag == "--panel"    ? &options.panel
                                                    : nullptr;
        // The end is tested before the value is read. With --panel as the only argument, i + 1 is
        // 2, which equals the size, so the check stops there.
        if (!value || i + 1 == arguments.size() || IsBlank(arguments[i + 1])) {
            throw std::runtime_error(Format("{0} {1}; usage: ombrel [--settings FILE] [--data-dir DIR] [--panel NAME]",
                                            value ? "no value for" : "unknown flag", flag));
        }
        *value = arguments[i + 1];
    }
    if (!options.panel.empty() && !PanelRegistry::Find(options.panel))
        throw std::runtime_error(Format("there is no panel {0}", options.panel));
    return options;
}

int Run(const Options& options) {
    const BuildSettings settings = BuildSettings::Load(options.settingsFile);
    // Checked before the folder is made, so a start without a display creates none.
    if (!Application::HasDisplay())
        throw std::runtime_error("there is no display to open a window on");
    std::filesystem::create_directories(options.dataFolder);

    // An absolute path stays valid if the working directory changes later.
    Application application("Ombrel", std::filesystem::absolute(options.dataFolder),
                            {MakeDesktopDevice(), MakeNetworkTransport(settings.caFile), MakeSpeakers(),
                             MakeWebSocketTransport(settings.caFile)});
    PrepareGame(settings, options.panel);
    Scenes::Load(BootScene);
    return application.Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(ReadOptions({argv, static_cast<std::size_t>(argc)}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "ombrel: {0}\n", error.what());
        return 2;
    }
}
