// A canvas as a QImage for painting.
#pragma once

#include <QImage>

class CDADC;

QImage CanvasToImage(const CDADC& canvas);
