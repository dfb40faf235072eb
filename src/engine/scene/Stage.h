#pragma once

#include "engine/scene/View.h"

inline namespace Engine {

/// The canvas and what lies directly on it.
namespace Stage {

/// Back to front.
enum class Layer { Bg, Common, Navigation, PopUI, CanvasPanel, TopUI, Mask, Fade };

View Root();
View Get(Layer layer);

/// The whole reference stays visible, and the canvas grows along the other axis.
void SetReferenceResolution(Vec2 size);

/// An empty view that outlives scenes, for a behaviour that serves the whole run.
View MakePersistent(const std::string& name);

} // namespace Stage

/// A scene is the behaviours that `build` puts on its root. They end when another is loaded.
namespace Scenes {

void Define(int buildIndex, std::function<void(const View& root)> build);
void Load(int buildIndex);

} // namespace Scenes
} // namespace Engine
