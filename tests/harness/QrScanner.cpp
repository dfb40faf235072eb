/*
 * Decodes a PNG to 8-bit grey with Qt and returns the text of each symbol zbar finds in it.
 */
#include "harness/QrScanner.h"

#include <QImage>
#include <zbar.h>

std::vector<std::string> ScanCodes(const std::string& png) {
    const QImage grey =
        QImage::fromData(QByteArray::fromStdString(png), "PNG").convertToFormat(QImage::Format_Grayscale8);
    // The stride serves as the width, because Qt pads rows to four bytes and zbar expects no gaps.
    zbar::Image image(grey.bytesPerLine(), grey.height(), "Y800", grey.constBits(), grey.sizeInBytes());
    zbar::ImageScanner scanner;
    scanner.scan(image);
    std::vector<std::string> texts;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol)
        texts.push_back(symbol->get_data());
    return texts;
}
