#include "engine/device/Device.h"

#include "engine/app/Log.h"
#include "engine/net/Http.h"
#include "engine/quick/Window.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>

inline namespace Engine {
namespace {

class DesktopDevice final : public Device {
public:
    OperatingSystem System() override { return OperatingSystem::Desktop; }
    Gallery& GetGallery() override { return DesktopGallery(); }
    LocationService& GetLocation() override { return DesktopLocation(); }

    std::string ClipboardText() override { return QGuiApplication::clipboard()->text().toStdString(); }

    void SetClipboardText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    void OpenUrl(const std::string& url) override {
        if (!IsWebAddress(url) || !QDesktopServices::openUrl(QUrl(QString::fromStdString(url))))
            Log::Warning("The browser could not be opened");
    }

    /// A desktop always reaches a server on itself, so it is never without a network.
    Reachability NetworkReachability() override {
        const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium);
        return isKnown && QNetworkInformation::instance()->transportMedium() ==
                              QNetworkInformation::TransportMedium::Cellular
                   ? Reachability::MobileData
                   : Reachability::LocalNetwork;
    }

    /// A window among others leaves the screen saver to its user.
    void KeepScreenAwake() override {}

    void SetOrientation(Orientation orientation) override {
        QWindow& window = Quick::Window::Instance();
        if ((window.width() > window.height()) != (orientation == Orientation::LandscapeLeft))
            window.resize(window.size().transposed());
    }
};

} // namespace

std::shared_ptr<Device> MakeDesktopDevice() {
    return std::make_shared<DesktopDevice>();
}

} // namespace Engine
