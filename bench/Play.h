#pragma once

/// Frames, panels, lists and memory of the game in this process.
void RegisterPlay();
/// Closes the game and its server.
void EndPlay();
