#pragma once

#include <string>

/// Clicks what shows this text in the open file dialog, which is no part of the game's canvas.
void ClickInFileDialog(const std::string& text);
