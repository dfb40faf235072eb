#pragma once

#include "engine/data/Json.h"

#include <limits>
#include <map>

namespace Server {

/// Becomes a failure envelope; the message is shown to the player.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& message) {
    if (!condition)
        throw Refusal(message);
}

/// A member of the JSON body that is missing or of another JSON type is refused, so that a client's slip shows.
/// A handler reads all that it needs before it changes anything.
struct Request {
    std::string method;
    std::string path;
    std::string token;
    /// The query, a form's fields and the parts of an upload.
    std::map<std::string, std::string> fields;
    Json body;

    /// Empty when there is no such field.
    [[nodiscard]] std::string Field(const std::string& name) const {
        return fields.contains(name) ? fields.at(name) : "";
    }

    [[nodiscard]] bool Has(std::string_view key) const { return !body[key].IsNull(); }
    [[nodiscard]] std::string Text(std::string_view key) const;
    /// Text that is not blank.
    [[nodiscard]] std::string FilledText(std::string_view key) const;
    [[nodiscard]] Decimal Number(std::string_view key) const;
    [[nodiscard]] std::int64_t Id(std::string_view key) const;
    [[nodiscard]] int Int(std::string_view key, int least, int most = std::numeric_limits<int>::max()) const;
    /// A quantity of at least 1.
    [[nodiscard]] int Count(std::string_view key) const { return Int(key, 1); }
    /// A whole number that travels as text, such as "2".
    [[nodiscard]] int Code(std::string_view key, int least = 0, int most = std::numeric_limits<int>::max()) const;
    /// As `Code`, but the empty text means "any".
    [[nodiscard]] std::optional<int> Filter(std::string_view key, int most) const;
    /// "0" is yes and "1" is no.
    [[nodiscard]] bool Flag(std::string_view key) const { return Code(key, 0, 1) == 0; }
};

/// The same convention in answers.
inline const char* Flag(bool yes) {
    return yes ? "0" : "1";
}

/// A number or an enumerator that travels as text.
template <class Value>
std::string Code(Value value) {
    return std::to_string(static_cast<int>(value));
}

} // namespace Server
