#pragma once

#include "core/OmbrelApp.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/data/Files.h"
#include "engine/scene/Stage.h"
#include "harness/Game.h"

/// A game whose templates are written in the test.
struct ProbeGame : Game {
    using Game::Game;

    void Define(const std::string& name, std::string_view qml) {
        const auto file = _templates.Path() / (name + ".qml");
        ASSERT_TRUE(WriteFile(file, Format("import QtQuick\nimport Kit\n{0}", qml)));
        OmbrelApp::Instance(); // which installs the loader that is replaced here
        ResourceLoader::Install(AssetKind::Template,
                                [this](const std::string& wanted) { return _templates.Path() / (wanted + ".qml"); });
    }

    /// Shows the views on a screen of their own, with a behaviour to bind them by.
    Behaviour& Show(std::string_view views) {
        struct Host final : Behaviour {};
        const std::string name = Format("Probe{0}", ++_screens);
        Define(name, Format("Item {{ anchors.fill: parent\n{0}\n}}", views));
        Behaviour& host = View::FromTemplate(name, Stage::Get(Stage::Layer::Common)).Add<Host>();
        Frame();
        return host;
    }

private:
    TempFolder _templates;
    int _screens = 0;
};
