#pragma once

#include <string>

inline namespace Tools {
inline namespace net {

/// A request's or an answer's body as the log may show it: with stars for tokens, login and SMS codes, open ids and
/// identity-card numbers. It works on the text, so that a body that is cut off is masked too.
std::string MaskSecrets(std::string_view url, std::string_view body);

} // namespace net
} // namespace Tools
