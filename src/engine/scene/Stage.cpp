/*
 * Gives access to the canvas and its layers, and builds scenes by number on the Bg layer. Define
 * stores a builder in a shared table; Load destroys the old scene's root, makes a new one and
 * hands it to the builder. Persistent views sit beside that root, so loading leaves them alone.
 */
#include "engine/scene/Stage.h"

#include "engine/app/Shared.h"
#include "engine/quick/Window.h"

inline namespace Engine {
namespace Stage {

View Root() {
    return View(&Quick::Window::Instance().Canvas());
}

View Get(Layer layer) {
    // Counts on the layers being the canvas's first children, in the enum's order.
    return View(Root().Item()->childItems().at(static_cast<int>(layer)));
}

void SetReferenceResolution(Vec2 size) {
    Quick::Window::Instance().SetReference({size.x, size.y});
}

View MakePersistent(const std::string& name) {
    return View::MakeEmpty(name, Get(Layer::Bg));
}

} // namespace Stage

namespace Scenes {
namespace {

struct SceneTable {
    std::map<int, std::function<void(const View&)>> builders;
    View loaded;
};

} // namespace

void Define(int buildIndex, std::function<void(const View& root)> build) {
    Shared<SceneTable>().builders[buildIndex] = std::move(build);
}

void Load(int buildIndex) {
    SceneTable& scenes = Shared<SceneTable>();
    scenes.loaded.Destroy();
    scenes.loaded = View::MakeEmpty("Scene", Stage::Get(Stage::Layer::Bg));
    // An undefined index throws std::out_of_range here, when the old scene is already gone and an
    // empty root stands in its place.
    scenes.builders.at(buildIndex)(scenes.loaded);
}

} // namespace Scenes
} // namespace Engine
