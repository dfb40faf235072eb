/*
 * Turns the game's markup into HTML for Qt and, alongside it, the plain letters without tags. The
 * translator walks the input from the front: a known tag near the bracket goes to Tag, and
 * whatever Tag refuses goes through Letter as escaped text. A stack of open tags keeps the HTML
 * properly nested, and what is still open at the end is closed there. EscapeMarkup is the
 * counterpart for callers, marking brackets so that they come out as letters.
 */
#include "engine/scene/Markup.h"

#include "engine/data/Format.h"

#include <QColor>

#include <algorithm>
#include <vector>

inline namespace Engine {
namespace {

/// A word joiner after the bracket marks it as a letter.
constexpr std::string_view EscapedBracket = "<\u2060";
constexpr std::size_t MaxTagLength = 24;
constexpr std::size_t MaxNesting = 16;

class Translator {
public:
    TranslatedMarkup Run(std::string_view markup) && {
        while (!markup.empty()) {
            // The closing bracket must lie within the first MaxTagLength bytes; otherwise this one
            // is shown as a letter.
            const auto end = markup.front() == '<' ? markup.substr(0, MaxTagLength).find('>') : markup.npos;
            if (end != markup.npos && Tag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                Letter(markup.front());
                // The joiner is dropped with its bracket, so it reaches neither output.
                markup.remove_prefix(markup.starts_with(EscapedBracket) ? EscapedBracket.size() : 1);
            }
        }
        while (!_open.empty())
            Close();
        return std::move(_result);
    }

private:
    // Names may be views into the markup, which must therefore outlive the translator.
    struct OpenTag {
        std::string_view name;
        std::string_view element;
    };

    bool Tag(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Tags opened later are closed first: "<b><i>x</b>" gives "<b><i>x</i></b>". A closing
            // tag without an open partner is refused and shown as text.
            const bool isOpen = std::ranges::count(_open, tag.substr(1), &OpenTag::name) > 0;
            while (isOpen && Close() != tag.substr(1)) {
            }
            return isOpen;
        }
        if (_open.size() == MaxNesting)
            return false;
        if (tag == "b" || tag == "i")
            return Open({tag, tag}, "");
        if (tag.starts_with("color=")) {
            // The attribute is written from the parsed colour, so the tag's own characters do not
            // reach the HTML.
            const QColor color = ReadColor(tag.substr(6));
            return color.isValid() && Open({"color", "font"}, Format(R"( color="{0}")", color.name().toStdString()));
        }
        if (const auto size = tag.starts_with("size=") ? ParseInt(tag.substr(5)) : std::nullopt) {
            _result.hasSizes = true;
            // Sizes are clamped, so "size=200" gives 120px.
            return Open({"size", "span"}, Format(R"( style="font-size:{0}px")", std::clamp(*size, 8, 120)));
        }
        return false;
    }

    static QColor ReadColor(std::string_view value) {
        QString name = QString::fromUtf8(value.data(), std::ssize(value)).remove('"');
        if (name.startsWith('#'))
            name.truncate(7); // the tags put alpha last, where Qt expects blue
        return QColor::fromString(name);
    }

    bool Open(OpenTag tag, const std::string& attributes) {
        _open.push_back(tag);
        _result.html += Format("<{0}{1}>", tag.element, attributes);
        return true;
    }

    std::string_view Close() {
        const OpenTag tag = _open.back();
        _open.pop_back();
        _result.html += Format("</{0}>", tag.element);
        return tag.name;
    }

    void Letter(char letter) {
        // HTML folds runs of spaces and drops leading ones. Looking at the letter before this one,
        // "a  b" becomes "a &nbsp;b": the first space stays breakable and the second is kept.
        const bool wouldCollapse = _result.plain.empty() || _result.plain.back() == ' ' || _result.plain.back() == '\n';
        _result.plain += letter;
        switch (letter) {
        case '<': _result.html += "&lt;"; break;
        case '>': _result.html += "&gt;"; break;
        case '&': _result.html += "&amp;"; break;
        case '\n': _result.html += "<br>"; break;
        case ' ': _result.html += wouldCollapse ? "&nbsp;" : " "; break;
        default: _result.html += letter;
        }
    }

    TranslatedMarkup _result;
    std::vector<OpenTag> _open;
};

} // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char& letter : text)
        escaped += letter == '<' ? EscapedBracket : std::string_view(&letter, 1);
    return escaped;
}

TranslatedMarkup TranslateMarkup(std::string_view markup) {
    return Translator().Run(markup);
}

} // namespace Engine
