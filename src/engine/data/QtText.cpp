#include "engine/data/QtText.h"

#include <QStringDecoder>

inline namespace Engine {

QString ToQString(std::string_view text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), std::ssize(text)));
}

} // namespace Engine
