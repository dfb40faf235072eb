#pragma once

#include <string>

inline namespace Engine {

/// Makes a text safe to put inside markup: its tags are then shown and not obeyed.
std::string EscapeMarkup(std::string_view text);

struct TranslatedMarkup {
    std::string html;
    std::string plain;
    bool hasSizes = false;
};

/// Translates the game's four tags and escapes all else, so that no text can make the toolkit load or open anything.
TranslatedMarkup TranslateMarkup(std::string_view markup);

} // namespace Engine
