#include "engine/data/Files.h"
#include "engine/device/Gallery.h"
#include "harness/FileDialog.h"
#include "harness/Game.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Qt's file dialog keeps the pictures of its rows after it is gone, which is none of the game's doing.
struct QtDialogMemory {
#if defined(__SANITIZE_ADDRESS__)
    QtDialogMemory() {
        __lsan_disable();
    }
    ~QtDialogMemory() {
        __lsan_enable();
    }
#endif
};

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : _name(name) {
        if (const char* former = std::getenv(name))
            _former = former;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { _former ? setenv(_name, _former->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _former;
};

/// The real gallery, in a home folder of its own.
struct DesktopPictures : testing::Test {
    TempFolder home;
    Variable homeVariable{"HOME", home.Path()};
    Variable configVariable{"XDG_CONFIG_HOME", home.Path()};
    const std::filesystem::path pictures = home.Path() / "Pictures";
    /// As narrow as on a laptop, where the dialog must still fit.
    Game game{{.windowSize = {450, 900}}};
};

TEST_F(DesktopPictures, AreSavedSideBySideOrReportTheFailure) {
    EXPECT_TRUE(DesktopGallery().SaveToAlbum("one", "Album", "Shot_{0}.png"));
    EXPECT_TRUE(DesktopGallery().SaveToAlbum("two", "Album", "Shot_{0}.png"));
    std::vector<std::string> saved;
    for (const auto& file : std::filesystem::directory_iterator(pictures / "Album")) {
        EXPECT_THAT(file.path().filename().string(), testing::MatchesRegex("Shot_[0-9_-]+\\.png"));
        saved.push_back(ReadFile(file).value());
    }
    EXPECT_THAT(saved, testing::UnorderedElementsAre("one", "two"));

    ASSERT_TRUE(WriteFile(pictures / "Taken", "a file where the folder should be"));
    EXPECT_FALSE(DesktopGallery().SaveToAlbum("three", "Taken", "Shot_{0}.png"));
}

TEST_F(DesktopPictures, ArePickedInADialog) {
    const auto picture = pictures / "我 #1.png";
    ASSERT_TRUE(WriteFile(picture, "picture"));
    const Scope owner;
    std::vector<std::filesystem::path> picked;
    for (const char* answer : {"确定", "取消"}) {
        [[maybe_unused]] const QtDialogMemory unwatched;
        ASSERT_TRUE(DesktopGallery().PickPicture("选择图片", "image/*", owner.Current(),
                                                 [&](const auto& file) { picked.push_back(file); }));
        game.Settle();
        ClickInFileDialog(picture.filename());
        game.Photograph("PicturePicker");
        ClickInFileDialog(answer);
        game.Settle();
    }
    EXPECT_THAT(picked, ElementsAre(picture, ""));
}

} // namespace
