/*
 * Draws the program's pictures in code instead of loading them. A tip picture is a key cap with
 * the caption found for its resource number, and the splash picture is a gradient with soft
 * coloured discs. PaintPictureCentred puts either kind in the middle of a control. Each call draws
 * a fresh pixmap; nothing is cached.
 */
#include "app/TipPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct KeyPicture {
    int id;
    const char* caption;  // the keys or tool shown, lines split by '\n'
};

// What each picture shows: the keys its tips name.
constexpr KeyPicture kPictures[] = {
    {237, "F7"},          {240, "Right\nclick"}, {246, "F8"},     {249, "+  -"},     {250, "Ctrl+W"},
    {251, "F"},           {263, "F10"},          {264, "F12"},    {266, "F1"},       {267, "F11  V"},
    {269, "O"},           {270, "L"},            {271, "<-  ->"}, {275, "<-  ->"},   {277, "Overview"},
    {1668, "F9"},         {1669, "E"},           {1671, "O  L"},  {1672, "Zoom %"},
};

constexpr int kPictureWidth = 132;
constexpr int kPictureHeight = 72;

// A grey copy of the cap, 5 pixels lower, gives the shadow; the gradient face and outline are
// drawn over it, and the caption is centred in the cap. Captions with a line break or more than 6
// characters get a 16-pixel font, others 22: "Ctrl+W" (6) stays at 22, "Overview" (8) drops to 16.
QPixmap KeyCap(const char* caption)
{
    QPixmap pixmap(kPictureWidth, kPictureHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap(6, 6, kPictureWidth - 12, kPictureHeight - 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRoundedRect(cap.translated(0, 5), 10, 10);
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    face.setColorAt(0, QColor(250, 250, 252));
    face.setColorAt(1, QColor(205, 210, 222));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(110, 110, 125), 1.5));
    painter.drawRoundedRect(cap, 10, 10);
    QFont font("DejaVu Sans");
    font.setBold(true);
    const QString text(caption);
    font.setPixelSize(text.contains('\n') || text.size() > 6 ? 16 : 22);
    painter.setFont(font);
    painter.setPen(QColor(30, 40, 90));
    painter.drawText(cap, Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace

QPixmap TipPicture(int id)
{
    // A linear search of the table; an id without a row, 0 among them, gives a null pixmap.
    for (const KeyPicture& picture : kPictures)
        if (picture.id == id)
            return KeyCap(picture.caption);
    return {};
}

QPixmap SplashPicture()
{
    QPixmap pixmap(400, 250);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, QColor(20, 40, 110));
    sky.setColorAt(0.6, QColor(120, 60, 150));
    sky.setColorAt(1, QColor(240, 150, 60));
    // The gradient fill covers the whole pixmap, so its uninitialised contents never show.
    painter.fillRect(pixmap.rect(), sky);
    // A few soft discs, like an effect's brush strokes.
    const struct {
        int x, y, r;
        QColor colour;
    } discs[] = {{70, 190, 90, {250, 200, 60, 140}}, {320, 60, 70, {80, 200, 230, 120}},
                 {230, 210, 60, {230, 80, 120, 130}}, {140, 70, 40, {255, 255, 255, 90}}};
    painter.setPen(Qt::NoPen);
    for (const auto& disc : discs) {
        QRadialGradient glow(disc.x, disc.y, disc.r);
        glow.setColorAt(0, disc.colour);
        // Each disc fades to its own colour at alpha 0 at the rim, so its edge melts into the sky.
        glow.setColorAt(1, QColor(disc.colour.red(), disc.colour.green(), disc.colour.blue(), 0));
        painter.setBrush(glow);
        painter.drawEllipse(QPoint(disc.x, disc.y), disc.r, disc.r);
    }
    return pixmap;
}

void PaintPictureCentred(QPainter& painter, const QRect& area, const QPixmap& picture)
{
    painter.fillRect(area, Qt::white);
    if (picture.isNull())
        return;
    // Integer centring: a 132 x 72 key picture in the 360 x 96 tip area lands at offset 114, 12. A
    // picture larger than the area gets negative offsets and spills over both sides equally.
    painter.drawPixmap(area.left() + (area.width() - picture.width()) / 2,
                       area.top() + (area.height() - picture.height()) / 2, picture);
}
