#pragma once

#include "engine/app/Lifetime.h"
#include "engine/assets/SkeletonData.h"

#include <QQuickItem>

namespace Quick {

/// Draws and animates a skeleton, scaled to fit the item. While hidden it holds no pixels and takes no time.
class SkeletonItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Skeleton)
    Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)
    /// Plays from its start whenever the item appears, until code plays another.
    Q_PROPERTY(QString animation MEMBER _ownAnimation NOTIFY animationChanged)
    Q_PROPERTY(bool loop MEMBER _isLooping NOTIFY animationChanged)
    Q_PROPERTY(QString skin MEMBER _skin NOTIFY skinChanged)

public:
    SkeletonItem();

    void Play(const std::string& animation, bool isLooping, std::function<void()> onComplete);
    [[nodiscard]] const std::string& Playing() const { return _playing; }

    [[nodiscard]] Color Tint() const { return _tint; }
    void SetTint(Color tint);

Q_SIGNALS:
    void sourceChanged();
    void animationChanged();
    void skinChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Placement {
        QTransform transform;
        double alpha;
    };

    void Load();
    void Start(const std::string& animation);
    void FollowVisibility();
    void Advance(double seconds);
    void Rebuild();
    [[nodiscard]] Placement Place(int part, std::vector<std::optional<Placement>>& placed) const;

    QString _source;
    QString _ownAnimation;
    QString _skin;
    bool _isLooping = true;
    Color _tint;

    std::shared_ptr<const SkeletonData> _data;
    std::string _playing;
    const SkeletonData::Animation* _animation = nullptr;
    double _time = 0;
    std::function<void()> _onComplete;
    Scope _ticking;
    bool _areNodesStale = false;
};

} // namespace Quick
