/*
 * Follows the system's position source and keeps the last position and a status for callers to
 * poll. The source's signals drive both: a valid update makes the status Running, and an error
 * other than a timeout makes it Failed. Without a source, Start fails and the position stays
 * unknown.
 */
#include "engine/device/Location.h"

#include "engine/app/Shared.h"

#include <QGeoPositionInfoSource>

inline namespace Engine {
namespace {

using Source = QGeoPositionInfoSource;

/// In metres. Anything finer takes satellites.
constexpr double NetworkAccuracy = 100;

class PositioningService final : public LocationService, public QObject {
public:
    PositioningService() {
        if (!_source)
            return;
        connect(_source, &Source::positionUpdated, this, &PositioningService::Update);
        connect(_source, &Source::errorOccurred, this, [this](Source::Error error) {
            if (error != Source::UpdateTimeoutError)
                _status = Status::Failed;
        });
    }

    bool IsEnabledByUser() override {
        return _source && _source->supportedPositioningMethods() != Source::NoPositioningMethods;
    }

    void Start(double desiredAccuracy, double updateDistance) override {
        // Set before the updates start, so that a signal raised by the start is not overwritten.
        _status = _source ? Status::Initialising : Status::Failed;
        if (!_source)
            return;
        _updateDistance = updateDistance;
        // A wish for 50 metres allows satellites; one for 100 or more does without them.
        _source->setPreferredPositioningMethods(
            desiredAccuracy < NetworkAccuracy ? Source::AllPositioningMethods : Source::NonSatellitePositioningMethods);
        _source->startUpdates();
    }

    void Stop() override {
        if (_source)
            _source->stopUpdates();
        _status = Status::Stopped;
    }

    Status GetStatus() override { return _status; }

    // An unset QGeoCoordinate holds NaN, so this gives NaN until the first update. Stop keeps the
    // last position.
    Coordinates LastPosition() override {
        return {static_cast<float>(_position.latitude()), static_cast<float>(_position.longitude())};
    }

private:
    void Update(const QGeoPositionInfo& info) {
        // An update that was already on its way may arrive after Stop and must not set the status
        // back to Running.
        if (_status == Status::Stopped || !info.isValid())
            return;
        // The distance is measured from the last position kept, so small steps add up: with 10
        // metres asked for, steps of 4 metres in one direction are kept at the third, at 12.
        if (!_position.isValid() || _position.distanceTo(info.coordinate()) >= _updateDistance)
            _position = info.coordinate();
        _status = Status::Running;
    }

    // Null when the system offers no source. Otherwise this object is its parent and deletes it.
    Source* _source = Source::createDefaultSource(this);
    Status _status = Status::Stopped;
    QGeoCoordinate _position;
    double _updateDistance = 0;
};

} // namespace

LocationService& DesktopLocation() {
    return Shared<PositioningService>();
}

} // namespace Engine
