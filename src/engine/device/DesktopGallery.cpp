/*
 * Lets a desktop player pick a picture in a dialog, and saves pictures as files under the system's
 * pictures folder. Picking is asynchronous: PickPicture fills in and opens one reused dialog,
 * whose finished signal later hands the file to the caller's callback. Each pick first ends the
 * subscription of the one before. Saving is done before the call returns, under a file name that
 * is still free.
 */
#include "engine/device/Gallery.h"

#include "engine/app/Shared.h"
#include "engine/data/Files.h"
#include "engine/data/Format.h"
#include "engine/scene/Stage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

inline namespace Engine {
namespace {

QString PicturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

/// Such as "*.png *.jpg" for "image/*".
std::string FilePatterns(const std::string& mimeFilter) {
    const auto wanted = QRegularExpression::fromWildcard(QString::fromStdString(mimeFilter));
    QStringList patterns;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        if (wanted.match(type.name()).hasMatch())
            patterns += type.globPatterns();
    }
    // Cameras name their files in capitals.
    const QString lowerCase = patterns.join(' ');
    return (lowerCase + ' ' + lowerCase.toUpper()).toStdString();
}

struct Picker : View {
    void OnFinished(Lifetime owner, std::function<void()> handler) const {
        OnSignal(SIGNAL(finished()), std::move(owner), std::move(handler));
    }
};

class FolderGallery final : public Gallery {
public:
    // True only says that the dialog was opened; the choice itself comes later through onPicked.
    bool PickPicture(const std::string& title, const std::string& mimeFilter, Lifetime owner,
                     OnPicked onPicked) override {
        // Made at the first use, as the dialog's modules are slow to load.
        if (!_picker) {
            // The default style writes the chosen file in white on pale blue.
            qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
            _picker = {View::FromTemplate("PicturePicker", Stage::Get(Stage::Layer::Mask))};
        }
        const QString folder = QFileInfo::exists(PicturesFolder())
                                   ? PicturesFolder()
                                   : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        _picker.SetProperty("title", title);
        _picker.SetProperty("patterns", FilePatterns(mimeFilter));
        _picker.SetProperty("folder", QUrl::fromLocalFile(folder).toEncoded().toStdString());

        // Otherwise the handler of an earlier pick would still be subscribed and would run for
        // this file too.
        _pick.End();
        // The subscription lasts as long as the pick, not as long as the caller, so the caller's
        // own lifetime is checked before its callback runs.
        _picker.OnFinished(_pick.Current(), [this, owner, onPicked = std::move(onPicked)] {
            const QUrl file(QString::fromStdString(_picker.Property<std::string>("file")));
            if (owner.IsAlive())
                onPicked(file.toLocalFile().toStdString());
        });
        _picker.SetProperty("open", true);
        return true;
    }

    bool SaveToAlbum(const std::string& png, const std::string& album, const std::string& namePattern) override {
        const auto folder = std::filesystem::path(PicturesFolder().toStdString()) / album;
        const std::string stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss").toStdString();
        const auto name = QString::fromStdString(namePattern).replace("{0}", stamp.c_str());
        const std::filesystem::path first = folder / name.toStdString();
        auto file = first;
        // The stamp counts whole seconds, so two saves within one second can meet here. The suffix
        // is always added to the first name and does not pile up: a.png, a_2.png, a_3.png.
        for (int copy = 2; QFileInfo(file).exists(); ++copy)
            file.replace_filename(Format("{0}_{1}{2}", first.stem().string(), copy, first.extension().string()));
        // Empty data fails before anything is written.
        return !png.empty() && WriteFile(file, png);
    }

private:
    Picker _picker;
    Scope _pick;
};

} // namespace

Gallery& DesktopGallery() {
    return Shared<FolderGallery>();
}

} // namespace Engine
