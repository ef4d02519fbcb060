// The system clipboard's picture: a 24-bit library image goes on as an
// image and comes back as a packed 24-bit bitmap; any image format on the
// clipboard serves.
#pragma once

#include <memory>

class PackedDib;
class QImage;
class VicImage;

// False when the clipboard could not take it.
bool PutImageOnClipboard(const VicImage& image);
// The clipboard's picture, or null when it holds none.
std::unique_ptr<PackedDib> GetClipboardDib();
// The picture as a 24-bit library image (invalid when it holds none).
VicImage VicFromQImage(const QImage& picture);
