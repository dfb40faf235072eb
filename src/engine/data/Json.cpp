#include "engine/data/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <limits>

inline namespace Engine {
namespace {

const Json NullJson;

void DumpString(std::string_view text, std::string& out) {
    constexpr std::u16string_view special = u"\"\\\n\r\t\f\b";
    constexpr std::string_view letters = "\"\\nrtfb";
    out += '"';
    for (const char16_t unit : ToUtf16(text)) {
        if (const auto index = special.find(unit); index != std::u16string_view::npos)
            out += {'\\', letters[index]};
        else if (unit < 0x20 || unit > 0x7E)
            out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        else
            out += static_cast<char>(unit);
    }
    out += '"';
}

/// The value itself stays out of the message, which is logged.
[[noreturn]] void Mismatch(std::string_view wanted) {
    throw JsonError(Format("a value is not {0}", wanted));
}

template <class Number>
Number Required(std::optional<Number> number) {
    if (!number)
        Mismatch("a number in range");
    return *number;
}

template <class Whole>
Whole WholePart(Decimal number) {
    if (number < std::numeric_limits<Whole>::min() || number > std::numeric_limits<Whole>::max())
        Mismatch("a whole number in range");
    return static_cast<Whole>(number.ToInt64());
}

} // namespace

class JsonParser {
public:
    static Json Document(std::string_view text) {
        // The parser's on-demand side checks only what it is asked for, and cannot give a lone scalar as a value.
        // Inside brackets every document is one element, and walking all of it checks all of it.
        const simdjson::padded_string bracketed(Format("[{0}]", text));
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document document = parser.iterate(bracketed);
        Json wrapper = Value(document.get_value(), 0);
        if (wrapper._items.size() != 1 || document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            throw JsonError("the text is not one JSON value");
        return std::move(wrapper._items.front());
    }

private:
    static constexpr int MaxDepth = 64;

    static Json Value(simdjson::ondemand::value value, int depth) {
        using Type = simdjson::ondemand::json_type;
        if (depth > MaxDepth)
            throw JsonError("the text nests too deep");
        Json json;
        switch (value.type()) {
        case Type::array:
            json = Json::Array();
            for (auto item : value.get_array())
                json._items.push_back(Value(item.value(), depth + 1));
            break;
        case Type::object:
            json = Json::Object();
            for (auto field : value.get_object()) {
                json._keys.emplace_back(field.unescaped_key().value());
                json._items.push_back(Value(field.value(), depth + 1));
            }
            break;
        case Type::number:
            json = Json(Json::Kind::Number, std::string(Trim(value.raw_json_token())));
            value.get_double().value();
            break;
        case Type::string: json = value.get_string().value(); break;
        case Type::boolean: json = value.get_bool().value(); break;
        case Type::null:
            if (!value.is_null())
                throw JsonError("the text holds an unknown word");
            break;
        }
        return json;
    }
};

Json::Json(std::initializer_list<Member> members) : _kind(Kind::Object) {
    for (const auto& [key, value] : members)
        Set(key, value);
}

Json Json::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    try {
        return JsonParser::Document(text);
    } catch (const simdjson::simdjson_error& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    switch (_kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool:
    case Kind::Number: out += _text; return;
    case Kind::String: DumpString(_text, out); return;
    case Kind::Array:
    case Kind::Object: break;
    }
    const bool isObject = _kind == Kind::Object;
    out += isObject ? '{' : '[';
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i > 0)
            out += ',';
        if (isObject) {
            DumpString(_keys[i], out);
            out += ':';
        }
        _items[i].DumpTo(out);
    }
    out += isObject ? '}' : ']';
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? NullJson : _items[found - _keys.begin()];
}

const Json& Json::operator[](std::size_t index) const {
    return _kind == Kind::Array && index < _items.size() ? _items[index] : NullJson;
}

Json& Json::Set(std::string key, Json value) {
    Expect(Kind::Object);
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end()) {
        _items[found - _keys.begin()] = std::move(value);
    } else {
        _keys.push_back(std::move(key));
        _items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Add(Json element) {
    Expect(Kind::Array);
    _items.push_back(std::move(element));
    return *this;
}

std::string_view Json::TakeName(std::string_view& names) {
    const auto name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

void Json::Expect(Kind kind) const {
    if (_kind != kind)
        Mismatch(kind == Kind::Array ? "a list" : "an object");
}

void Json::Read(bool& value) const {
    value = _text == "true" || (_text != "false" && As<double>() != 0);
}

void Json::Read(int& value) const {
    value = WholePart<int>(As<Decimal>());
}

void Json::Read(std::int64_t& value) const {
    value = WholePart<std::int64_t>(As<Decimal>());
}

void Json::Read(float& value) const {
    const auto number = As<double>();
    if (std::abs(number) > std::numeric_limits<float>::max())
        Mismatch("a number in range");
    value = static_cast<float>(number);
}

// Servers write large ids as strings, and an unset number as the empty string.
void Json::Read(double& value) const {
    if (_kind != Kind::String || !_text.empty())
        value = Required(ParseDouble(_text));
}

void Json::Read(Decimal& value) const {
    if (_kind != Kind::String || !_text.empty())
        value = Required(Decimal::Parse(_text));
}

void Json::Read(std::string& value) const {
    if (_kind == Kind::Array || _kind == Kind::Object)
        Mismatch("a text");
    value = _text;
}

} // namespace Engine
