/*
 * Moves 24-bit pictures between the library's image type and the system clipboard. It goes through
 * a QImage in RGB888 and swaps the byte order row by row in both directions. Reading converts
 * whatever image format the clipboard holds to RGB888 first, and it returns null on any failure.
 */
#include "app/ClipboardImage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "imaging/PackedDib.h"
#include "imaging/VicImage.h"

namespace {

// Library rows are blue, green, red; Qt's RGB888 rows red, green, blue.
void SwapRedBlue(const BYTE* from, BYTE* to, int width)
{
    // Each step moves one 3-byte pixel. For example, library bytes 10, 20, 30 (blue, green, red)
    // become 30, 20, 10.
    for (int x = 0; x < width; ++x, from += 3, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

}  // namespace

bool PutImageOnClipboard(const VicImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !image.IsValid())
        return false;
    // A null QImage means the allocation failed, so the clipboard is left unchanged.
    QImage picture(image.Width(), image.Height(), QImage::Format_RGB888);
    if (picture.isNull())
        return false;
    // Copying goes row by row through Row() and scanLine(), so neither layout's padding at the end
    // of a line matters.
    for (int y = 0; y < image.Height(); ++y)
        SwapRedBlue(image.Row(y), picture.scanLine(y), image.Width());
    clipboard->setImage(picture);
    return true;
}

VicImage VicFromQImage(const QImage& picture)
{
    VicImage image;
    if (picture.isNull())
        return image;
    // Converting to RGB888 lets any source format, with or without alpha, use the one copy loop.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // Any nonzero result from Allocate counts as failure, and Release then hands back an invalid
    // image.
    if (image.Allocate(rgb.width(), rgb.height()) != 0) {
        image.Release();
        return image;
    }
    for (int y = 0; y < rgb.height(); ++y)
        SwapRedBlue(rgb.constScanLine(y), image.Row(y), rgb.width());
    return image;
}

std::unique_ptr<PackedDib> GetClipboardDib()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // hasImage is checked first, so a clipboard that holds only text gives null without any
    // conversion.
    if (!data || !data->hasImage())
        return nullptr;
    VicImage image = VicFromQImage(clipboard->image());
    if (!image.IsValid())
        return nullptr;
    return image.ToPackedDib();
}
