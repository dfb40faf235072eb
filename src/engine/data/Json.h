#pragma once

#include "engine/data/Format.h"

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

inline namespace Engine {

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value. Numbers keep their digits and objects their key order, since both are part of what a server gets.
/// `Json{{"id", 7}, {"price", 2.50_m}}` is an object.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto flag) : Json(Kind::Bool, flag ? "true" : "false") {}
    template <std::integral Whole>
    Json(Whole number) requires(!std::same_as<Whole, bool>) : Json(Kind::Number, std::to_string(number)) {}
    Json(std::floating_point auto number) : Json(Decimal::From(number)) {}
    Json(Decimal number) : Json(Kind::Number, number.ToString()) {}
    Json(std::string text) : Json(Kind::String, std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::initializer_list<Member> members);
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <class T>
    Json(const std::vector<T>& items) : _kind(Kind::Array), _items(items.begin(), items.end()) {}

    static Json Object() { return Json(Kind::Object, ""); }
    static Json Array() { return Json(Kind::Array, ""); }

    /// Throws `JsonError` for text that is not JSON or that nests absurdly deep.
    static Json Parse(std::string_view text);
    /// Without white space, and with everything outside printable ASCII as \uXXXX.
    [[nodiscard]] std::string Dump() const;

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] bool IsNull() const { return _kind == Kind::Null; }
    /// A string's text, a number's digits, "true" or "false"; empty for anything else.
    [[nodiscard]] const std::string& Text() const { return _text; }
    /// An array's elements or an object's values.
    [[nodiscard]] std::span<const Json> Items() const { return _items; }
    [[nodiscard]] std::span<const std::string> Keys() const { return _keys; }

    /// Null when there is no such member or element, so that a path can be followed without checks.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces an object's member or adds it at the end.
    Json& Set(std::string key, Json value);
    Json& Add(Json element);

    /// Reads a number, a text, an optional, a vector or a record. Null and missing keys leave the default and unknown
    /// keys are skipped; a value that cannot be of that type throws `JsonError`.
    template <class T>
    [[nodiscard]] T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    template <class T>
    void ReadInto(T& value) const {
        if (!IsNull())
            Read(value);
    }

    /// What `JSON_FIELDS` expands to: `names` lists the fields, with commas between them.
    template <class... Fields>
    void ReadFields(std::string_view names, Fields&... fields) const {
        Expect(Kind::Object);
        ((*this)[TakeName(names)].ReadInto(fields), ...);
    }

private:
    friend class JsonParser;

    Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

    static std::string_view TakeName(std::string_view& names);
    void Expect(Kind kind) const;
    void DumpTo(std::string& out) const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(Decimal& value) const;
    void Read(std::string& value) const;
    void Read(Json& value) const { value = *this; }

    template <class T>
    void Read(std::optional<T>& value) const {
        value = As<T>();
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        Expect(Kind::Array);
        values.clear();
        for (const Json& item : _items)
            values.push_back(item.As<T>());
    }

    template <class Record>
    void Read(Record& record) const {
        record.ReadFrom(*this);
    }

    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

} // namespace Engine

/// Makes a plain struct a record whose field names are its JSON keys. Leaving a field out does not compile.
#define JSON_FIELDS(...)                                                                                               \
    void ReadFrom(const Json& json) {                                                                                  \
        json.ReadFields(#__VA_ARGS__, __VA_ARGS__);                                                                    \
        [[maybe_unused]] auto& [__VA_ARGS__] = *this;                                                                  \
    }
