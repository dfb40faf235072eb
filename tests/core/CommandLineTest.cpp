/*
 * Runs the built program once for each bad command line or settings file and checks that it exits
 * with an error and writes exactly one line to stderr. The cases share one temporary folder:
 * s.json is rewritten before each run, and the shell empties and refills the file out.
 */
#include "engine/assets/ResourceLoader.h"
#include "engine/data/Files.h"
#include "harness/Game.h"

namespace {

TEST(CommandLine, ABadFlagOrSettingsFileGetsOneLineAndFails) {
    const TempFolder folder;
    const auto program = ResourceLoader::ShareFolder() / "../../bin/ombrel";
    const std::vector<std::array<std::string, 3>> cases{
        {"--fast", "", "unknown flag --fast"},
        {"--panel", "", "no value for --panel"},
        {"--panel Nothing", "", "there is no panel Nothing"},
        {"--settings absent.json", "", "absent.json: it cannot be read"},
        {"--settings s.json", "{", "bad settings file"},
        {"--settings s.json", R"({"apiHost": "x"})", "apiHost is no setting"},
        {"--settings s.json", R"({"playMode": "host"})", "playMode is of the wrong type"},
        {"--settings s.json", R"({"apiBase": "ftp://x"})", "not an http or https address"},
        {"--settings s.json", R"({"apiBase": "http://x:999"})", "apiBase is not an https address"},
        {"--settings s.json", R"({"playMode": 4})", "playMode is not 0, 1, 2 or 3"},
        {"--settings s.json", "{}", "no display"},
    };
    for (const auto& [flags, settings, message] : cases) {
        ASSERT_TRUE(WriteFile(folder.Path() / "s.json", settings));
        // The cd makes relative names such as absent.json and out resolve in the temporary folder.
        // Without the display variables, the last case, whose settings are an acceptable {}, still
        // has to stop, at the missing display.
        const auto command = Format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '{1}' {2} 2>out",
                                    folder.Path().string(), program.string(), flags);
        EXPECT_NE(std::system(command.c_str()), 0) << flags;
        const std::string output = ReadFile(folder.Path() / "out").value_or("");
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
