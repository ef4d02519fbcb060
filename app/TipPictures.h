// The pictures of the splash window, the tips and the hints, drawn in code:
// each tip picture shows the key or tool its text talks about.
#pragma once

#include <QPixmap>

// The picture of a resource number; a null pixmap for numbers no picture
// has (0 included).
QPixmap TipPicture(int id);
// The splash picture, 400 x 250.
QPixmap SplashPicture();

// Fills the control white and draws the picture in its middle at its own
// size; nothing but the white for a null picture.
void PaintPictureCentred(QPainter& painter, const QRect& area, const QPixmap& picture);
