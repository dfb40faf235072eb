#pragma once

#include <QString>

#include <string_view>

inline namespace Engine {

/// UTF-8 as Qt's text, letter for letter. Qt's own conversions drop a byte-order mark at the start, which in what a
/// player types or a server sends is a letter like any other.
QString ToQString(std::string_view text);

} // namespace Engine
