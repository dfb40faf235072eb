/*
 * Gives each kind of control a typed handle over View. Fits decides whether an item is of that
 * kind, by its C++ class or by a property its template declares, and bindings ask it before they
 * convert. Calls then go to the item's methods or its properties, and signals reach handlers
 * through OnSignal for as long as the given owner lives. Text also keeps the letters of its
 * markup, so that reading gives back words and not HTML.
 */
#include "engine/scene/Views.h"

#include "engine/data/Format.h"
#include "engine/data/QtText.h"
#include "engine/quick/Items.h"
#include "engine/quick/Node.h"
#include "engine/quick/SkeletonItem.h"
#include "engine/scene/Markup.h"

#include <QQmlContext>

inline namespace Engine {
namespace {

/// Laying out megabytes of text would freeze the screen.
constexpr std::size_t MaxTextBytes = 60'000;

/// Where a text that was given as markup keeps its letters.
constexpr const char* PlainTextKey = "ombrelPlainText";

template <class Item>
Item* As(const View& view) {
    // qobject_cast gives null for a null item as well as a wrong class, so callers need a single
    // test.
    return qobject_cast<Item*>(view.Item());
}

QQuickItem* ItemProperty(const View& view, const char* name) {
    // A missing property, or one that holds no item, also ends as null and so as an empty view.
    return view ? view.Item()->property(name).value<QQuickItem*>() : nullptr;
}

void Show(const Text& view, Qt::TextFormat format, const std::string& text, const QVariant& plainText) {
    if (!view)
        return;
    // Emptied first, so that the old text is never read in the new format.
    if (view.Property<int>("textFormat") != format) {
        view.SetProperty("text", std::string());
        view.SetProperty<int>("textFormat", format);
    }
    view.SetProperty("text", text);
    // No template has to declare this key: Qt adds it as a dynamic property. An invalid QVariant
    // removes it again, so plain text set after markup leaves no old letters for GetText to find.
    view.Item()->setProperty(PlainTextKey, plainText);
}

} // namespace

bool Text::Fits(const View& view) {
    return view.HasProperty("textFormat");
}

void Text::SetText(std::string_view text) const {
    Show(*this, Qt::PlainText, std::string(Utf8Prefix(text, MaxTextBytes)), {});
}

void Text::SetMarkup(std::string_view markup) const {
    // Styled text can elide and is quick, but knows no sizes in pixels. It has no value in Qt's own enumeration.
    const auto StyledText = static_cast<Qt::TextFormat>(4);
    // The cut comes before the translation. A tag split by it has no closing bracket and is shown
    // as letters, while tags left open are closed by the translator.
    const TranslatedMarkup translated = TranslateMarkup(Utf8Prefix(markup, MaxTextBytes));
    Show(*this, translated.hasSizes ? Qt::RichText : StyledText, translated.html, ToQString(translated.plain));
}

std::string Text::GetText() const {
    // After SetMarkup the "text" property holds HTML, so the kept letters take precedence.
    return Property<std::string>(HasProperty(PlainTextKey) ? PlainTextKey : "text");
}

bool Image::Fits(const View& view) {
    return As<Quick::PictureItem>(view);
}

Sprite Image::GetSprite() const {
    const auto* picture = As<Quick::PictureItem>(*this);
    return picture ? picture->ShownSprite() : Sprite();
}

void Image::SetSprite(Sprite sprite) const {
    if (auto* picture = As<Quick::PictureItem>(*this))
        picture->SetSprite(std::move(sprite));
}

void Image::SetOverrideSprite(Sprite sprite) const {
    if (auto* picture = As<Quick::PictureItem>(*this))
        picture->SetOverride(std::move(sprite));
}

bool Button::Fits(const View& view) {
    return As<Quick::TappableItem>(view);
}

void Button::OnTap(Lifetime owner, std::function<void()> handler) const {
    // SIGNAL makes a string that is matched at run time, so a misspelt signature still compiles.
    OnSignal(SIGNAL(tapped()), std::move(owner), std::move(handler));
}

Text Button::Label() const {
    return Text(ItemProperty(*this, "label"));
}

bool InputField::Fits(const View& view) {
    return view.HasProperty("placeholder");
}

void InputField::SetText(const std::string& text) const {
    SetProperty("text", text);
}

void InputField::OnValueChanged(Lifetime owner, std::function<void(const std::string&)> handler) const {
    // Captures a copy of the handle, not this, because the handle that subscribed may be gone by
    // then. The text is read when the signal comes.
    OnSignal(SIGNAL(changed()), std::move(owner),
             [input = *this, handler = std::move(handler)] { handler(input.GetText()); });
}

bool DropDown::Fits(const View& view) {
    return view.HasProperty("options");
}

void DropDown::OnValueChanged(Lifetime owner, std::function<void(int)> handler) const {
    OnSignal(SIGNAL(valueChanged()), std::move(owner),
             [list = *this, handler = std::move(handler)] { handler(list.Value()); });
}

bool Slider::Fits(const View& view) {
    return view.HasProperty("share");
}

void Slider::SetValue(double value, double maxValue) const {
    // 30 of 40 gives 0.75 and 50 of 40 gives 1. A maximum of zero or less gives an empty bar and
    // avoids the division.
    SetProperty("share", maxValue > 0 ? std::clamp(value / maxValue, 0.0, 1.0) : 0.0);
}

Image Slider::FillImage() const {
    return Image(ItemProperty(*this, "fillImage"));
}

bool ScrollView::Fits(const View& view) {
    return view.HasProperty("empty");
}

void ScrollView::ScrollToTop() const {
    // Called by name, so the template has to provide a function called scrollToTop.
    if (*this)
        QMetaObject::invokeMethod(Item(), "scrollToTop");
}

void ScrollView::OnScroll(Lifetime owner, std::function<void(double)> handler) const {
    // Owner and handler are copied here because the second subscription still needs them; that one
    // may move them.
    OnSignal(SIGNAL(positionChanged()), owner, [list = *this, handler] { handler(list.VerticalPosition()); });
    // The handler gets this fixed value in place of the list's position, so it must accept numbers
    // below zero.
    OnSignal(SIGNAL(wheeledPastEnd()), std::move(owner), [handler = std::move(handler)] { handler(-0.01); });
}

bool DragArea::Fits(const View& view) {
    return view.HasProperty("stepY");
}

void DragArea::OnDrag(Lifetime owner, std::function<void(Vec2)> handler) const {
    OnSignal(SIGNAL(dragged()), std::move(owner), [area = *this, handler = std::move(handler)] {
        // Qt's y grows downwards and Vec2's upwards, so a stepY of 5 arrives as -5.
        handler({area.Property<double>("stepX"), -area.Property<double>("stepY")});
    });
}

bool Skeleton::Fits(const View& view) {
    return As<Quick::SkeletonItem>(view);
}

void Skeleton::Play(std::string_view animation, bool isLoop, std::function<void()> onComplete) const {
    // On a destroyed view onComplete is dropped without being called, so nothing should depend on
    // it to go on.
    if (auto* skeleton = As<Quick::SkeletonItem>(*this))
        skeleton->Play(std::string(animation), isLoop, std::move(onComplete));
}

std::string Skeleton::Animation() const {
    const auto* skeleton = As<Quick::SkeletonItem>(*this);
    return skeleton ? skeleton->Playing() : "";
}

Color Skeleton::Tint() const {
    const auto* skeleton = As<Quick::SkeletonItem>(*this);
    // The fallback is opaque white, as Color's channels start at 1.
    return skeleton ? skeleton->Tint() : Color();
}

void Skeleton::SetTint(Color tint) const {
    if (auto* skeleton = As<Quick::SkeletonItem>(*this))
        skeleton->SetTint(tint);
}

bool Template::Fits(const View& view) {
    const auto* holder = As<Quick::TemplateItem>(view);
    // A holder with no component does not fit, which is what lets InstantiateView dereference it.
    return holder && holder->component;
}

View Template::InstantiateView(const View& parent) const {
    // Throws where the setters would do nothing, since the caller expects a usable view and there
    // is no component left to make it from.
    if (!*this)
        throw TemplateError("A copy was asked of a template that is destroyed");
    QQmlComponent& component = *As<Quick::TemplateItem>(*this)->component;
    // Uses the context in which the component was declared, so the copy can see the ids and
    // properties around it; FromTemplate uses the engine's root context instead.
    View copy(Quick::Node::Create(component, component.creationContext(), parent.Item()));
    // A name set inside the component wins; otherwise the copy takes the holder's, so FindAll can
    // find it under that name.
    if (copy.Name().empty())
        copy.SetName(Name());
    return copy;
}

} // namespace Engine
