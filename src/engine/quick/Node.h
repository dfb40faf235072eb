#pragma once

#include "engine/scene/Behaviour.h"

#include <QPointer>
#include <QQuickItem>

namespace Quick {

/// A stretch about an item's centre, on top of its own scale.
class Stretch : public QQuickTransform {
public:
    explicit Stretch(QQuickItem* item);

    void SetMirrored(bool isMirrored);
    void SetPunch(double factor);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QQuickItem* _item;
    bool _isMirrored = false;
    double _punch = 1;
};

/// Turns a signal that is known only by its name, as those of QML types are, into one of ours.
class Relay : public QObject {
    Q_OBJECT

public:
    Signal<> signal;

public Q_SLOTS:
    void Fire();
};

/// What the engine keeps beside an item that code has touched. Every view of that item shares it.
struct Node {
    static std::shared_ptr<Node> Of(QQuickItem* item);
    static Node* Existing(const QQuickItem* item);

    /// Makes a component's item under `parent`, which then owns it. Throws `TemplateError`.
    static QQuickItem* Create(QQmlComponent& component, QQmlContext* context, QQuickItem* parent);

    /// Ends everything at and below the item at once; `FreeDestroyed` frees it at the end of the frame.
    void Destroy();
    static void FreeDestroyed();
    /// Starts the behaviours that have become active since they were made.
    static void StartBehaviours();

    void Adopt(std::unique_ptr<Behaviour> behaviour);
    Signal<>& On(const char* signalSignature);
    Stretch& GetStretch();

    /// Null once it is destroyed.
    QPointer<QQuickItem> item;
    std::vector<std::unique_ptr<Behaviour>> behaviours;

private:
    void FollowVisibility();

    bool _isBeingDestroyed = false;
    Stretch* _stretch = nullptr;
    std::map<std::string, std::unique_ptr<Relay>> _relays;
};

} // namespace Quick
