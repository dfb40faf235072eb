#pragma once

#include "engine/scene/View.h"

#include <filesystem>

/// Accepts the open dialog of the desktop's picker with that file, or cancels it for an empty path.
void AnswerFileDialog(const View& picker, const std::filesystem::path& file);
