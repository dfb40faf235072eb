/*
 * Keeps one shared node for each item that code has touched, in a table keyed by the item's
 * address. The node owns the item's behaviours and the relays for its signals. New behaviours wait
 * in a queue until StartBehaviours finds them active. Destroying takes two steps: Destroy ends the
 * behaviours and cuts the nodes off from their items, and FreeDestroyed later deletes the items
 * themselves.
 */
#include "engine/quick/Node.h"

#include "engine/app/Log.h"
#include "engine/app/Shared.h"

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Quick {
namespace {

struct Nodes {
    std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> byItem;
    // Guarded pointers, because deleting one root also deletes any queued root below it, whose
    // entry then reads as null.
    std::vector<QPointer<QQuickItem>> destroyed;
    std::vector<Ref<Behaviour>> toStart;
};

// Lists parents before their children, and walks on through items that have no node.
void CollectNodes(const QQuickItem* item, std::vector<Node*>& nodes) {
    if (Node* node = Node::Existing(item))
        nodes.push_back(node);
    for (const QQuickItem* child : item->childItems())
        CollectNodes(child, nodes);
}

} // namespace

Stretch::Stretch(QQuickItem* item) : QQuickTransform(item), _item(item) {
    appendToItem(item);
}

void Stretch::SetMirrored(bool isMirrored) {
    _isMirrored = isMirrored;
    update();
}

void Stretch::SetPunch(double factor) {
    _punch = factor;
    update();
}

void Stretch::applyTo(QMatrix4x4* matrix) const {
    // Read on each call, so the centre follows a resize. The point is moved to the origin, scaled
    // and moved back: mirrored in an item 100 wide, x = 10 becomes 90.
    const QPointF centre = _item->boundingRect().center();
    *matrix *= QMatrix4x4(QTransform::fromTranslate(centre.x(), centre.y())
                              .scale(_isMirrored ? -_punch : _punch, _punch)
                              .translate(-centre.x(), -centre.y()));
}

void Relay::Fire() {
    Log::Guarded([this] { signal.Emit(); });
}

std::shared_ptr<Node> Node::Of(QQuickItem* item) {
    if (!item)
        return nullptr;
    auto& node = Shared<Nodes>().byItem[item];
    if (!node) {
        node = std::make_shared<Node>();
        node->item = item;
        QObject::connect(item, &QQuickItem::visibleChanged, [raw = node.get()] { raw->FollowVisibility(); });
        QObject::connect(item, &QObject::destroyed, [item] {
            // A behaviour holds views of its own item, so the node would otherwise keep itself alive.
            // A view that a list made and lets go of later, such as a drop-down's option, may outlive the table.
            Nodes* nodes = SharedIfMade<Nodes>();
            // Taken out of the table before anything is cleared, so destructors that reach the
            // table do not find a node half torn down. The handle keeps the node alive until the
            // end of this handler.
            const auto gone = nodes ? nodes->byItem.extract(item) : decltype(nodes->byItem)::node_type();
            if (!gone)
                return;
            gone.mapped()->behaviours.clear();
            gone.mapped()->_relays.clear();
        });
    }
    return node;
}

// Unlike Of, this makes no node, so walking a tree does not fill the table.
Node* Node::Existing(const QQuickItem* item) {
    const auto& byItem = Shared<Nodes>().byItem;
    const auto found = byItem.find(item);
    return found == byItem.end() ? nullptr : found->second.get();
}

QQuickItem* Node::Create(QQmlComponent& component, QQmlContext* context, QQuickItem* parent) {
    if (!parent)
        throw TemplateError("A view was asked for under one that is destroyed");
    // Creation is split in two so that the parent is set before the bindings are first evaluated
    // and the completion handlers run.
    QObject* object = component.isReady() ? component.beginCreate(context) : nullptr;
    if (!object)
        throw TemplateError(component.errorString().toStdString());
    // Keeps the QML engine's garbage collector from deleting an item that the parent owns.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        item->setParentItem(parent);
    // Has to follow every successful beginCreate, so it comes before an object that is not an item
    // is deleted.
    component.completeCreate();
    if (!item) {
        delete object;
        throw TemplateError(component.url().fileName().toStdString() + " is not an item");
    }
    return item;
}

void Node::Destroy() {
    if (!item || std::exchange(_isBeingDestroyed, true))
        return;
    // A copy, as the loop below also clears this node's own pointer.
    QQuickItem* root = item;
    std::vector<Node*> nodes;
    CollectNodes(root, nodes);
    for (const Node* node : nodes) {
        // A behaviour that ends may add another to its node, so the list is read afresh each time.
        for (std::size_t i = 0; i < node->behaviours.size(); ++i) // NOLINT(modernize-loop-convert)
            node->behaviours[i]->End();
    }
    // Only after every behaviour has ended, so that each could still reach its own and its
    // neighbours' items while ending.
    for (Node* node : nodes)
        node->item = nullptr;
    // Hidden at once, since the deletion waits until no code is still running on the item.
    root->setVisible(false);
    Shared<Nodes>().destroyed.emplace_back(root);
}

void Node::FreeDestroyed() {
    Clock::DropEndedTasks();
    // The list is emptied first, so a root queued during these deletions waits for the next call.
    for (const auto& item : std::exchange(Shared<Nodes>().destroyed, {}))
        delete item.data();
}

void Node::StartBehaviours() {
    for (const auto& behaviour : std::exchange(Shared<Nodes>().toStart, {})) {
        // One that is inactive leaves the queue here, and FollowVisibility queues it again when it
        // appears. It may then be queued twice, and the flag keeps OnStart to a single call.
        if (behaviour && behaviour->GetView().IsActive() && !std::exchange(behaviour->_hasStarted, true))
            Log::Guarded([&] { behaviour->OnStart(); });
    }
}

void Node::Adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& adopted = *behaviours.emplace_back(std::move(behaviour));
    // Queued before OnCreate, so behaviours that OnCreate adds start after this one.
    Shared<Nodes>().toStart.emplace_back(adopted);
    adopted.OnCreate();
}

void Node::FollowVisibility() {
    for (const auto& behaviour : behaviours) {
        // The item is already null when Destroy hides the root, which counts as hidden too.
        if (!item || !item->isVisible())
            behaviour->EndWhatIsShown();
        else if (!behaviour->_hasStarted)
            Shared<Nodes>().toStart.emplace_back(*behaviour);
    }
}

Signal<>& Node::On(const char* signalSignature) {
    auto& relay = _relays[signalSignature];
    if (!relay) {
        relay = std::make_unique<Relay>();
        // One connection serves all subscribers to a signal. This form of connect matches by text,
        // so the signature must be written as SIGNAL() produces it.
        QObject::connect(item, signalSignature, relay.get(), SLOT(Fire()));
    }
    return relay->signal;
}

Stretch& Node::GetStretch() {
    // The item is its QObject parent and frees it, so the node keeps a plain pointer.
    if (!_stretch)
        _stretch = new Stretch(item);
    return *_stretch;
}

} // namespace Quick
