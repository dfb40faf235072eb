/*
 * Implements the handle that game code holds on a Qt Quick item. Copies share a Node, and Item()
 * gives null once the node has lost its item, which is the test that guards the setters and
 * getters. Geometry is converted between Qt's top-left corners with y down and centres with y up.
 * Typed properties pass through Variant, which maps the engine's strings, colours and vectors to
 * what QML holds.
 */
#include "engine/scene/View.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/data/Format.h"
#include "engine/data/QtText.h"
#include "engine/quick/Items.h"
#include "engine/quick/Node.h"
#include "engine/quick/Window.h"

#include <QQmlContext>
#include <QQmlEngine>

using Quick::Node;

inline namespace Engine {
namespace {

bool IsDestroyed(const QQuickItem* item) {
    // An item without a node counts as alive; one whose node has let go of it may still be listed
    // among its parent's children.
    const Node* node = Node::Existing(item);
    return node && !node->item;
}

Vec2 FromCentre(const QQuickItem& frame, QPointF point) {
    // In a frame of 750 by 1500 the corner (0, 0) becomes (-375, 750).
    return {point.x() - frame.width() / 2, frame.height() / 2 - point.y()};
}

QPointF FromCorner(const QQuickItem& frame, Vec2 position) {
    // The inverse of FromCentre: (-375, 750) leads back to (0, 0).
    return {frame.width() / 2 + position.x, frame.height() / 2 - position.y};
}

QPointF HalfSize(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

void Collect(const QQuickItem& parent, const QString& name, std::vector<View>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (IsDestroyed(child))
            continue;
        if (child->objectName() == name)
            found.emplace_back(child);
        // A nested widget can itself be found, but its inside is left to its own behaviour. Other
        // items are searched depth first, so a parent comes before its children.
        if (!qobject_cast<Quick::WidgetItem*>(child))
            Collect(*child, name, found);
    }
}

template <class T>
struct Variant {
    static T Read(const QVariant& value) { return value.value<T>(); }
    static QVariant Write(const T& value) { return value; }
};

template <>
struct Variant<std::string> {
    static std::string Read(const QVariant& value) { return value.toString().toStdString(); }
    static QVariant Write(const std::string& value) { return ToQString(value); }
};

template <>
struct Variant<Color> {
    static Color Read(const QVariant& value) {
        const auto color = value.value<QColor>();
        return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    static QVariant Write(Color color) {
        return QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a));
    }
};

template <class T>
struct Variant<std::vector<T>> {
    static std::vector<T> Read(const QVariant& value) {
        std::vector<T> items;
        // Converts element by element, so that strings and colours get their own Variant instead
        // of the general one.
        std::ranges::transform(value.value<QVariantList>(), std::back_inserter(items), Variant<T>::Read);
        return items;
    }
    static QVariant Write(const std::vector<T>& items) {
        QVariantList list;
        std::ranges::transform(items, std::back_inserter(list), Variant<T>::Write);
        return list;
    }
};

// The view must be alive. Qt answers an unknown name with an invalid QVariant, which tells a
// missing property from an empty value.
QVariant RequiredProperty(const View& view, const char* name) {
    QVariant value = view.Item()->property(name);
    if (!value.isValid())
        throw TemplateError(Format("{0}: {1} has no property {2}", view.TemplateName(), view.Name(), name));
    return value;
}

} // namespace

View::View(QQuickItem* item) : _node(Node::Of(item)) {}

View View::FromTemplate(const std::string& name, const View& parent) {
    const auto file = ResourceLoader::Find(AssetKind::Template, name);
    if (!file)
        throw TemplateError(Format("There is no template {0}", name));
    QQmlComponent& component = Quick::Window::Instance().Component(*file);
    return View(Node::Create(component, component.engine()->rootContext(), parent.Item()));
}

View View::MakeEmpty(const std::string& name, const View& parent) {
    // The parent owns the new item; the handle does not keep it alive.
    View view(new QQuickItem(parent.Item()));
    view.SetName(name);
    return view;
}

QQuickItem* View::Item() const {
    return _node ? _node->item.data() : nullptr;
}

std::string View::TemplateName() const {
    // The context's base URL names the QML file the item came from. An item made by MakeEmpty has
    // no context and goes by its own name.
    const QQmlContext* context = *this ? qmlContext(Item()) : nullptr;
    return context ? context->baseUrl().fileName().toStdString() : Name();
}

std::string View::Name() const {
    return *this ? Item()->objectName().toStdString() : "";
}

void View::SetName(const std::string& name) const {
    if (*this)
        Item()->setObjectName(QString::fromStdString(name));
}

bool View::IsActive() const {
    // Qt's isVisible() takes the ancestors into account, so this can stay false after
    // SetActive(true) while a parent is hidden.
    return *this && Item()->isVisible();
}

void View::SetActive(bool isActive) const {
    if (*this)
        Item()->setVisible(isActive);
}

Vec2 View::Position() const {
    // Needs a parent item. A view of 100 by 50 at the top-left corner of a 750 by 1500 parent has
    // its centre at (50, 25), which gives (-325, 725).
    return *this ? FromCentre(*Item()->parentItem(), Item()->position() + HalfSize(*Item())) : Vec2();
}

void View::SetPosition(Vec2 position) const {
    if (*this)
        Item()->setPosition(FromCorner(*Item()->parentItem(), position) - HalfSize(*Item()));
}

Vec2 View::WorldPosition() const {
    const QQuickItem& canvas = Quick::Window::Instance().Canvas();
    // Mapping takes in the scales between the view and the canvas. The canvas's own scale stays
    // out, so the result does not depend on the window's size.
    return *this ? FromCentre(canvas, Item()->mapToItem(&canvas, HalfSize(*Item()))) : Vec2();
}

void View::SetWorldPosition(Vec2 position) const {
    const QQuickItem& canvas = Quick::Window::Instance().Canvas();
    // The target centre is taken from canvas to parent coordinates first; half the size is then
    // subtracted in the parent's units, because setPosition places the corner.
    if (*this)
        Item()->setPosition(Item()->parentItem()->mapFromItem(&canvas, FromCorner(canvas, position)) -
                            HalfSize(*Item()));
}

Vec2 View::Size() const {
    return *this ? Vec2{Item()->width(), Item()->height()} : Vec2();
}

void View::SetSize(Vec2 size) const {
    // Qt resizes from the top-left corner, so the centre is read first and restored afterwards.
    // Widening from 100 to 200 at x = 0 ends at x = -50.
    const Vec2 centre = Position();
    if (*this)
        Item()->setSize({size.x, size.y});
    SetPosition(centre);
}

double View::Scale() const {
    return Property<double>("scale");
}

void View::SetScale(double scale) const {
    SetProperty("scale", scale);
}

void View::SetMirrored(bool isMirrored) const {
    if (*this)
        _node->GetStretch().SetMirrored(isMirrored);
}

void View::SetPunch(double factor) const {
    if (*this)
        _node->GetStretch().SetPunch(factor);
}

double View::Alpha() const {
    return Property<double>("opacity");
}

void View::SetAlpha(double alpha) const {
    SetProperty("opacity", alpha);
}

void View::SetTakesInput(bool takesInput) const {
    SetProperty("enabled", takesInput);
}

View View::Parent() const {
    return View(*this ? Item()->parentItem() : nullptr);
}

void View::SetParent(const View& parent) const {
    if (!*this || !parent)
        return;
    // Read before the move, since the local position means something else under the new parent.
    // The centre is what stays; the size on the screen can change if the parents' scales differ.
    const Vec2 place = WorldPosition();
    // Qt keeps two parents: this one owns the item's memory, and the parent item below decides
    // where it is drawn. With the first left as it was, the old parent would still delete the
    // view.
    Item()->setParent(parent.Item());
    Item()->setParentItem(parent.Item());
    SetWorldPosition(place);
    BringToFront();
}

void View::BringToFront() const {
    // The last child is drawn in front among siblings of equal z. The comparison avoids stacking
    // an item after itself, and for an empty handle both sides are null, so nothing is called.
    if (const QQuickItem* front = *this ? Item()->parentItem()->childItems().constLast() : nullptr; front != Item())
        Item()->stackAfter(front);
}

std::vector<View> View::Children() const {
    std::vector<View> children;
    for (QQuickItem* child : *this ? Item()->childItems() : QList<QQuickItem*>()) {
        if (!IsDestroyed(child))
            children.emplace_back(child);
    }
    return children;
}

std::vector<View> View::FindAll(std::string_view name) const {
    std::vector<View> found;
    if (*this)
        Collect(*Item(), QString::fromUtf8(name.data(), std::ssize(name)), found);
    return found;
}

void View::Destroy() const {
    if (*this)
        _node->Destroy();
}

template <class T>
T View::Property(const char* name) const {
    return *this ? Variant<T>::Read(RequiredProperty(*this, name)) : T();
}

template <class T>
void View::SetProperty(const char* name, const T& value) const {
    // The check matters because Qt's setProperty would quietly make a dynamic property out of a
    // misspelt name.
    if (*this && RequiredProperty(*this, name).isValid())
        Item()->setProperty(name, Variant<T>::Write(value));
}

// The template bodies live here, so a type that is not instantiated below fails at link time in
// other sources.
#define PROPERTY_TYPE(T)                                                                                               \
    template T View::Property(const char*) const;                                                                      \
    template void View::SetProperty(const char*, const T&) const;
PROPERTY_TYPE(bool)
PROPERTY_TYPE(int)
PROPERTY_TYPE(double)
PROPERTY_TYPE(std::string)
PROPERTY_TYPE(Color)
PROPERTY_TYPE(std::vector<std::string>)
PROPERTY_TYPE(std::vector<Color>)

bool View::HasProperty(const char* name) const {
    return *this && Item()->property(name).isValid();
}

void View::OnSignal(const char* signature, Lifetime owner, std::function<void()> handler) const {
    if (*this)
        _node->On(signature).Subscribe(std::move(owner), std::move(handler));
}

void View::Adopt(std::unique_ptr<Behaviour> behaviour) const {
    // Has no check of its own: Add reaches it after PrepareFor, which throws for an empty or
    // destroyed view.
    _node->Adopt(std::move(behaviour));
}

// Gives the first match in the node's order. Get passes a dynamic_cast test, so asking for a base
// class also finds a derived behaviour.
Behaviour* View::FindBehaviour(bool (*matches)(Behaviour&)) const {
    if (!*this)
        return nullptr;
    const auto found = std::ranges::find_if(_node->behaviours, [&](const auto& held) { return matches(*held); });
    return found == _node->behaviours.end() ? nullptr : found->get();
}

} // namespace Engine
