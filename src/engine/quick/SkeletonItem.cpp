/*
 * Loads a skeleton, advances its animation on the frame clock and draws its parts as scene graph
 * nodes. Changes of source, animation and visibility lead to FollowVisibility, which decides
 * whether the clock is followed. Each tick moves the time on and asks for a repaint, in which
 * updatePaintNode places every shown part relative to its parent. Nodes are kept between frames,
 * and Rebuild marks them stale when their pictures or their selection change.
 */
#include "engine/quick/SkeletonItem.h"

#include "engine/app/Log.h"
#include "engine/quick/ImageCache.h"
#include "engine/time/Task.h"

#include <QSGImageNode>

namespace Quick {

SkeletonItem::SkeletonItem() {
    setFlag(ItemHasContents);
}

void SkeletonItem::componentComplete() {
    QQuickItem::componentComplete();
    // Connected only now, so the properties that the template sets while it is being created do
    // not each cause a load. The one call below covers them all.
    connect(this, &SkeletonItem::sourceChanged, this, &SkeletonItem::Load);
    connect(this, &SkeletonItem::animationChanged, this, &SkeletonItem::FollowVisibility);
    connect(this, &SkeletonItem::visibleChanged, this, &SkeletonItem::FollowVisibility);
    connect(this, &SkeletonItem::skinChanged, this, &SkeletonItem::Rebuild);
    connect(this, &SkeletonItem::widthChanged, this, &QQuickItem::update);
    connect(this, &SkeletonItem::heightChanged, this, &QQuickItem::update);
    Load();
}

void SkeletonItem::Load() {
    // It points into the old data, which the next line may free. The item's own animation is
    // started again below, while one started by Play has to be played again.
    _animation = nullptr;
    _data = _source.isEmpty() ? nullptr : SkeletonData::Load(_source.toStdString());
    if (_data)
        setImplicitSize(_data->size.x, _data->size.y);
    Rebuild();
    FollowVisibility();
}

void SkeletonItem::Play(const std::string& animation, bool isLooping, std::function<void()> onComplete) {
    // Otherwise FollowVisibility would start the template's animation over this one.
    _ownAnimation.clear();
    _isLooping = isLooping;
    _onComplete = std::move(onComplete);
    Start(animation);
    FollowVisibility();
}

void SkeletonItem::Start(const std::string& animation) {
    _playing = animation;
    _time = 0;
    // Null for a name that the skeleton lacks, which also keeps the clock from being followed.
    _animation = _data && _data->animations.contains(animation) ? &_data->animations.at(animation) : nullptr;
    if (_data && !_animation)
        Log::Error("Missing animation: {0} of {1}", animation, _source.toStdString());
}

void SkeletonItem::FollowVisibility() {
    // Ended first, so repeated calls leave at most one subscription.
    _ticking.End();
    // The template's animation begins again at 0 here, while one started by Play goes on from
    // where it stood.
    if (!_ownAnimation.isEmpty())
        Start(_ownAnimation.toStdString());
    // Passing this test means the duration is above 0, so Advance can use the animation and divide
    // by its length. One that has run out is not resumed, and stays at its last pose.
    if (isVisible() && _animation && _time < _animation->duration)
        Clock::Frame().Subscribe(_ticking.Current(), [this](double seconds) { Advance(seconds); });
    update();
}

void SkeletonItem::Advance(double seconds) {
    _time += seconds;
    update();
    if (_time < _animation->duration)
        return;
    if (_isLooping)
        _time = std::fmod(_time, _animation->duration);
    else
        _ticking.End();
    // Taken out before the call, so it runs once even in a loop, and may itself call Play with
    // another callback. It comes last because that call replaces the state used above.
    if (const auto onComplete = std::exchange(_onComplete, {}))
        onComplete();
}

void SkeletonItem::SetTint(Color tint) {
    // The colour is worked into the textures, so they have to be made again.
    if (std::exchange(_tint, tint) != tint)
        Rebuild();
}

void SkeletonItem::Rebuild() {
    _areNodesStale = true;
    update();
}

SkeletonItem::Placement SkeletonItem::Place(int part, std::vector<std::optional<Placement>>& placed) const {
    if (part < 0) {
        // Negative means the item itself. A skeleton of 100 by 200 in an item of 200 by 200 gets a
        // fit of 1 and is moved right by 50.
        const double fit = std::min(width() / _data->size.x, height() / _data->size.y);
        return {{fit, 0, 0, fit, (width() - _data->size.x * fit) / 2, (height() - _data->size.y * fit) / 2}, _tint.a};
    }
    // Remembered for this paint, so a parent shared by several parts is worked out once. The chain
    // of parents has to end in a negative index.
    if (!placed[part]) {
        using enum SkeletonData::Channel;
        const auto pose = _data->PoseOf(part, _animation, _time);
        const Vec2 pivot = _data->parts[part].pivot;
        Placement placement = Place(_data->parts[part].parent, placed);
        // QTransform applies the last call first: the pivot goes to the origin, the part is scaled
        // and turned there, then moved to its place in the parent.
        placement.transform.translate(pivot.x + pose[X], pivot.y + pose[Y])
            .rotate(pose[Rotation])
            .scale(pose[Scale] * pose[ScaleX], pose[Scale] * pose[ScaleY])
            .translate(-pivot.x, -pivot.y);
        // Opacity is passed down: a part at 0.5 under a parent at 0.5 is drawn at 0.25.
        placement.alpha *= pose[Alpha];
        placed[part] = placement;
    }
    return *placed[part];
}

QSGNode* SkeletonItem::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    // The exchange stands first so that the mark is cleared even while hidden. Deleting the root
    // takes the part nodes and their textures along.
    if (std::exchange(_areNodesStale, false) || !isVisible())
        delete std::exchange(root, nullptr);
    if (!isVisible() || !_data)
        return nullptr;
    // The software renderer remembers nothing for a plain node, and would draw a fading part at the window's origin.
    if (!root)
        root = new QSGTransformNode;

    // Each part that is drawn has a node for its opacity, with one for its transform and one for its picture below it.
    std::vector<std::optional<Placement>> placed(_data->parts.size());
    // Nodes are matched to parts by order alone. The test below must therefore pick the same parts
    // until the next Rebuild, which is why a change of skin calls it.
    QSGNode* next = root->firstChild();
    for (int index = 0; index < std::ssize(_data->parts); ++index) {
        const auto& part = _data->parts[index];
        if (part.picture.Size().x <= 0 || (!part.skin.empty() && part.skin != _skin.toStdString()))
            continue;
        if (!next) {
            root->appendChildNode(next = new QSGOpacityNode);
            next->appendChildNode(new QSGTransformNode);
        }
        // Steps on before the part can be skipped for its opacity, so a faded part keeps its node
        // and the next one does not take it.
        auto* opacity = static_cast<QSGOpacityNode*>(std::exchange(next, next->nextSibling()));
        auto* transform = static_cast<QSGTransformNode*>(opacity->firstChild());
        const Placement placement = Place(index, placed);
        opacity->setOpacity(placement.alpha);
        if (placement.alpha <= 0)
            continue;
        // The texture is made when the part is first seen, so one that stays transparent costs
        // none.
        if (!transform->firstChild()) {
            QSGImageNode* image = MakeImageNode(*window(), Tinted(part.picture.Pixels(), _tint));
            image->setRect(part.topLeft.x, part.topLeft.y, part.picture.Size().x, part.picture.Size().y);
            transform->appendChildNode(image);
        }
        // Setting even the same matrix would have the part drawn again.
        if (const QMatrix4x4 matrix(placement.transform); matrix != transform->matrix())
            transform->setMatrix(matrix);
    }
    return root;
}

} // namespace Quick
