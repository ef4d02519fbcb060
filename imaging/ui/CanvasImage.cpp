/*
 * Copies a canvas's rows into a new 24-bit BGR QImage of its size; an invalid canvas gives a null
 * QImage.
 */
#include "imaging/ui/CanvasImage.h"

#include <cstring>

#include "imaging/DADC.h"

QImage CanvasToImage(const CDADC& canvas)
{
    if (!canvas.IsValid())
        return {};
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_BGR888);
    for (int y = 0; y < canvas.Height(); ++y)
        std::memcpy(image.scanLine(y), canvas.Row(y), static_cast<size_t>(canvas.Width()) * 3);
    return image;
}
