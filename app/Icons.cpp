/*
 * Draws the program's toolbar, application and sequence pictures in code rather than loading them
 * from files. Each Draw function paints on a 24 by 24 unit grid. Render scales a transparent
 * pixmap so that the grid fills it, which lets one drawing serve every size. ToolbarDrawings maps
 * command ids to their drawing. MakeToolbarIcon renders each drawing at two sizes and adds a faded
 * grey copy for the disabled state. Helpers such as Landscape, Snapshot, Page and NavTriangle are
 * shared between drawings. Painter state carries over from one helper to the next, so each step
 * sets the pen and brush it needs before it draws.
 */
#include "app/Icons.h"

#include <cmath>
#include <map>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/Commands.h"
#include "imaging/Utils.h"

namespace {

// Every picture is drawn on a 24 x 24 grid and rendered at several sizes.
constexpr double kGrid = 24.0;
const QColor kOutline(48, 48, 48);
const QColor kNavGreen(46, 139, 62);

using DrawFn = void (*)(QPainter&);

// The width is in grid units, so it scales with the picture: at side 48 a width of 1 covers 2
// pixels.
QPen Outline(double width = 1.0) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The pixmap starts transparent, so anything the drawing leaves unpainted stays see-through. The
// scale is side / 24; at side 48 the grid point (12, 12) lands on pixel (24, 24).
QPixmap Render(DrawFn draw, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(side / kGrid, side / kGrid);
    draw(painter);
    return pixmap;
}

// Adds one pixmap per side, and QIcon chooses among them by the size it is asked for.
QIcon IconOf(DrawFn draw, std::initializer_list<int> sides)
{
    QIcon icon;
    for (int side : sides)
        icon.addPixmap(Render(draw, side));
    return icon;
}

// A disabled button's picture: grey and faint. The style's own disabled
// look keeps dark and grey pictures almost as they are, so a disabled
// button with such a picture looked as if it could be pressed.
constexpr int kDisabledOpacityPercent = 35;
// The image is converted to 32-bit ARGB so that each scan line can be read as QRgb values. Every
// pixel becomes its qGray value, and its alpha is scaled with integer division: an opaque 255
// becomes 255 * 35 / 100 = 89.
QPixmap Faded(const QPixmap& picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(row[x]);
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]) * kDisabledOpacityPercent / 100);
        }
    }
    return QPixmap::fromImage(image);
}

// The pixel size is truncated to whole pixels in grid units, and the text is centred in box.
void Letters(QPainter& p, const QRectF& box, const char* text, double pixelSize, const QColor& colour)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(pixelSize));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QString::fromLatin1(text));
}

// Draws count horizontal lines, step apart, starting at y. DrawSave's call draws them at y 15, 17
// and 19.
void Lines(QPainter& p, double x0, double x1, double y, int count, double step)
{
    p.setPen(QPen(QColor(140, 150, 165), 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x0, y + i * step), QPointF(x1, y + i * step));
}

// A small landscape: sky, sun and a hill, filling r.
void Landscape(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(110, 170, 235));
    sky.setColorAt(1, QColor(200, 230, 250));
    p.setPen(Qt::NoPen);
    p.fillRect(r, sky);
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.32), r.height() * 0.16,
                  r.height() * 0.16);
    QPainterPath hill;
    hill.moveTo(r.bottomLeft());
    hill.lineTo(r.left(), r.top() + r.height() * 0.7);
    hill.quadTo(r.left() + r.width() * 0.45, r.top() + r.height() * 0.35, r.right(), r.top() + r.height() * 0.75);
    hill.lineTo(r.bottomRight());
    hill.closeSubpath();
    p.setBrush(QColor(70, 150, 70));
    p.drawPath(hill);
}

// A small framed picture: outline, then the landscape inside it.
void Snapshot(QPainter& p, const QRectF& frame)
{
    // The landscape is inset half a unit. A 1-unit pen is centred on the frame's edge, so the
    // scene starts where the stroke's inner half ends and does not paint over it.
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawRect(frame);
    Landscape(p, frame.adjusted(0.5, 0.5, -0.5, -0.5));
}

QPolygonF Bolt()
{
    // The bolt's outline in grid coordinates, with its vertices in order around the shape.
    return QPolygonF({{13, 1}, {5, 13.5}, {11, 13.5}, {8.5, 23}, {19.5, 9.5}, {13.5, 9.5}, {17, 1}});
}

void DrawBolt(QPainter& p)
{
    p.setPen(QPen(QColor(138, 90, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 210, 31));
    p.drawPolygon(Bolt());
}

void DrawOpen(QPainter& p)
{
    p.setPen(Outline());
    // The back panel with its tab is drawn first, and the front flap is painted over it.
    QPolygonF back({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {21.5, 7.5}, {21.5, 19.5}, {2.5, 19.5}});
    p.setBrush(QColor(209, 154, 42));
    p.drawPolygon(back);
    QPolygonF front({{2.5, 19.5}, {5.5, 11}, {23.5, 11}, {21.5, 19.5}});
    p.setBrush(QColor(243, 201, 90));
    p.drawPolygon(front);
}

void DrawSave(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(58, 98, 176));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(QColor(200, 206, 216));
    p.drawRect(QRectF(7, 3, 10, 6.5));
    p.setBrush(QColor(58, 98, 176));
    p.drawRect(QRectF(13, 4.5, 2, 3.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 12.5, 12, 8.5));
    Lines(p, 7.5, 16.5, 15, 3, 2);
}

void DrawPrint(QPainter& p)
{
    p.setPen(Outline());
    // The paper in the printer is drawn before the body, so the body hides its lower part. The
    // sheet coming out is then drawn over the body.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 2.5, 10, 8));
    p.setBrush(QColor(138, 143, 153));
    p.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 2, 2);
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 14, 10, 7.5));
    Lines(p, 8.5, 15.5, 16.5, 3, 1.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
}

void Page(QPainter& p, const QRectF& r)
{
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawRect(r);
    Lines(p, r.left() + 2, r.right() - 2, r.top() + 3, 4, 2.5);
}

void DrawCopy(QPainter& p)
{
    Page(p, QRectF(3.5, 2.5, 11, 14));
    // The second page is drawn last, so it covers the lower right of the first.
    Page(p, QRectF(9.5, 7.5, 11, 14));
}

void DrawPaste(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(176, 122, 58));
    p.drawRoundedRect(QRectF(3.5, 4, 15, 18), 1.5, 1.5);
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(8, 2, 6, 4), 1, 1);
    Page(p, QRectF(9.5, 9.5, 11, 13));
}

void DrawChooseEffect(QPainter& p)
{
    QPainterPath palette;
    palette.addEllipse(QRectF(1.5, 3.5, 21, 17));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(7.5, 15.5), 2.2, 2.2);
    p.setPen(Outline());
    p.setBrush(QColor(231, 199, 154));
    // The thumb hole is subtracted from the palette's path, so the background shows through it
    // instead of being painted.
    p.drawPath(palette.subtracted(thumb));
    const struct {
        double x, y;
        QColor colour;
    } blobs[] = {{7.5, 8.5, QColor(220, 40, 40)}, {12.5, 7, QColor(250, 205, 30)}, {17.5, 9.5, QColor(40, 90, 220)},
                 {17, 15, QColor(40, 170, 70)}, {12.5, 16.5, QColor(160, 60, 200)}};
    p.setPen(Qt::NoPen);
    for (const auto& blob : blobs) {
        p.setBrush(blob.colour);
        p.drawEllipse(QPointF(blob.x, blob.y), 2, 2);
    }
}

void DrawMultiple(QPainter& p)
{
    const QPointF places[] = {{-1, 3}, {6, -1}, {12, 4}};
    for (const QPointF& at : places) {
        // save and restore keep each bolt's translate and scale from adding to the next. Scaled by
        // 0.62 by 0.82, the 24-unit bolt covers about 15 by 20 units.
        p.save();
        p.translate(at);
        p.scale(0.62, 0.82);
        DrawBolt(p);
        p.restore();
    }
}

void DrawFramer(QPainter& p)
{
    p.setPen(Outline());
    // The gradient runs in grid coordinates from y 3 to y 21, just beyond the frame's top and
    // bottom edges.
    QLinearGradient gold(0, 3, 0, 21);
    gold.setColorAt(0, QColor(240, 200, 90));
    gold.setColorAt(1, QColor(170, 120, 30));
    p.setBrush(gold);
    p.drawRect(QRectF(1.5, 3.5, 21, 17));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 6.5, 15, 11));
    Landscape(p, QRectF(6, 8, 12, 8));
}

void DrawVariations(QPainter& p)
{
    QPainterPath vane;
    vane.moveTo(5, 20);
    vane.cubicTo(3, 12, 10, 4, 20.5, 2.5);
    // The second curve returns to the starting point (5, 20), which closes the vane into a leaf
    // shape for the gradient fill.
    vane.cubicTo(21, 10, 14, 18, 5, 20);
    p.setPen(QPen(QColor(40, 100, 105), 1.0));
    QLinearGradient fill(5, 20, 20, 3);
    fill.setColorAt(0, QColor(150, 215, 215));
    fill.setColorAt(1, QColor(60, 160, 165));
    p.setBrush(fill);
    p.drawPath(vane);
    p.setPen(QPen(QColor(70, 50, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shaft;
    shaft.moveTo(2.5, 22.5);
    shaft.quadTo(9, 13, 20, 3.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    p.setPen(QPen(QColor(40, 100, 105), 0.7));
    for (int i = 0; i < 4; ++i) {
        // t is 7, 10.2, 13.4 and 16.6. The first stroke goes from (7, 15.35) to (10.5, 15.3),
        // across the vane.
        const double t = 7 + i * 3.2;
        p.drawLine(QPointF(t, 22 - t * 0.95), QPointF(t + 3.5, 19.5 - t * 0.6));
    }
}

void DrawSettings(QPainter& p)
{
    const double knobs[] = {8, 16, 11};
    for (int i = 0; i < 3; ++i) {
        // The tracks lie at y 5.5, 12 and 18.5, and each knob is centred on its own x from knobs.
        const double y = 5.5 + i * 6.5;
        p.setPen(QPen(QColor(90, 90, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, y), QPointF(21, y));
        p.setPen(Outline());
        p.setBrush(QColor(230, 120, 40));
        p.drawRoundedRect(QRectF(knobs[i] - 2, y - 3, 4, 6), 1, 1);
    }
}

void DrawVignette(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(40, 42, 58));
    p.drawRect(QRectF(1.5, 3.5, 21, 17));
    QRadialGradient glow(QPointF(12, 12), 9);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(0.65, QColor(235, 240, 250));
    // The glow's alpha falls to 0 at radius 9, so it fades into the dark background instead of
    // ending at an edge.
    glow.setColorAt(1, QColor(235, 240, 250, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(3, 5, 18, 14));
    Letters(p, QRectF(3, 4, 18, 16), "V", 13, QColor(40, 42, 58));
}

void DrawCopyPasteInternal(QPainter& p)
{
    Snapshot(p, QRectF(1.5, 2.5, 11, 8));
    Snapshot(p, QRectF(11.5, 13.5, 11, 8));
    QPainterPath arrow;
    arrow.moveTo(8, 12);
    arrow.quadTo(8, 17, 10, 17.5);
    p.setPen(QPen(QColor(200, 40, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // The arrowhead's tip is at (11, 17.5), one unit past where the curve ends at (10, 17.5).
    p.drawPolygon(QPolygonF({{11, 17.5}, {8.5, 15.5}, {8.5, 19.5}}));
}

void DrawStop(QPainter& p)
{
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Vertices at 22.5 + 45i degrees give flat edges at the top, bottom and sides, at radius
        // 10.5 around the grid's centre.
        const double a = DegToRad(22.5 + 45.0 * i);
        octagon << QPointF(12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a));
    }
    p.setPen(QPen(QColor(120, 0, 0), 1.0));
    p.setBrush(QColor(212, 32, 32));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(5.5, 10.3, 13, 3.4), 1, 1);
}

void NavTriangle(QPainter& p, double tipX, double baseX)
{
    p.setPen(QPen(QColor(20, 80, 30), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kNavGreen);
    // The base is a vertical edge at baseX from y 5 to y 19, and the tip is at tipX, y 12. A tip
    // left of the base points left (DrawBack, tip 6, base 17) and one to the right points right
    // (DrawForward).
    p.drawPolygon(QPolygonF({{baseX, 5}, {tipX, 12}, {baseX, 19}}));
}

void NavBar(QPainter& p, double x)
{
    p.setPen(QPen(QColor(20, 80, 30), 1.0));
    p.setBrush(kNavGreen);
    p.drawRect(QRectF(x, 5, 2.5, 14));
}

void DrawToOriginal(QPainter& p)
{
    // The bar spans x 2.5 to 5, and the first triangle's tip at 5.5 sits just beside it.
    // DrawToLast mirrors this.
    NavBar(p, 2.5);
    NavTriangle(p, 5.5, 13);
    NavTriangle(p, 12.5, 20.5);
}

void DrawBack(QPainter& p) { NavTriangle(p, 6, 17); }
void DrawForward(QPainter& p) { NavTriangle(p, 18, 7); }

void DrawToLast(QPainter& p)
{
    NavTriangle(p, 11.5, 4);
    NavTriangle(p, 18.5, 11);
    NavBar(p, 19);
}

void DrawOverview(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(50, 50, 55));
    p.drawRect(QRectF(1.5, 5.5, 21, 13));
    // Three frames, 5 units wide, at x 3, 9.5 and 16. Six sprocket holes run along the top and
    // along the bottom of the strip.
    for (int i = 0; i < 3; ++i)
        Landscape(p, QRectF(3 + i * 6.5, 8, 5, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(3 + i * 3.4, 6.2, 1.4, 1.1));
        p.drawRect(QRectF(3 + i * 3.4, 16.7, 1.4, 1.1));
    }
}

void Magnifier(QPainter& p, bool plus)
{
    // The handle is drawn first so that the lens covers its inner end.
    p.setPen(QPen(QColor(90, 60, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(Outline(1.3));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(QColor(30, 60, 140), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    // The vertical stroke turns the minus into a plus.
    if (plus)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void DrawZoomIn(QPainter& p) { Magnifier(p, true); }
void DrawZoomOut(QPainter& p) { Magnifier(p, false); }

void LetterTile(QPainter& p, const QColor& colour, const char* text, double pixelSize)
{
    p.setPen(Outline());
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 3, 3);
    Letters(p, QRectF(2.5, 2.5, 19, 19), text, pixelSize, Qt::white);
}

void DrawNormal(QPainter& p) { LetterTile(p, QColor(58, 98, 176), "N", 15); }
void DrawQuality(QPainter& p) { LetterTile(p, QColor(107, 63, 160), "IQ", 11); }

void DrawApp(QPainter& p)
{
    QLinearGradient sky(0, 1, 0, 23);
    sky.setColorAt(0, QColor(255, 154, 60));
    sky.setColorAt(0.55, QColor(214, 80, 120));
    sky.setColorAt(1, QColor(96, 50, 150));
    p.setPen(QPen(QColor(60, 30, 80), 0.8));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 102));
    p.drawEllipse(QPointF(15.5, 8.5), 4, 4);
    QPainterPath wave;
    wave.moveTo(1.5, 16);
    wave.cubicTo(6, 11, 10, 20, 15, 14.5);
    wave.cubicTo(18, 11.5, 21, 13, 22.5, 12.5);
    wave.lineTo(22.5, 19);
    wave.quadTo(22.5, 22.5, 19, 22.5);
    wave.lineTo(5, 22.5);
    wave.quadTo(1.5, 22.5, 1.5, 19);
    wave.closeSubpath();
    p.setBrush(QColor(30, 150, 150));
    p.drawPath(wave);
    p.setPen(QPen(Qt::white, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 5), QPointF(6, 9));
    p.drawLine(QPointF(4, 7), QPointF(8, 7));
}

void DrawSequence(QPainter& p)
{
    Snapshot(p, QRectF(6.5, 2.5, 15, 12));
    Snapshot(p, QRectF(2.5, 8.5, 15, 12));
}

const std::map<int, DrawFn>& ToolbarDrawings()
{
    // The map is built once, on the first call, as a function-local static.
    static const std::map<int, DrawFn> drawings = {
        {ID_OPEN_IMAGE, DrawOpen},          {ID_FILE_SAVE, DrawSave},
        {ID_FILE_PRINT, DrawPrint},         {ID_EDIT_COPY, DrawCopy},
        {ID_EDIT_PASTE, DrawPaste},         {ID_CHOOSE_EFFECT, DrawChooseEffect},
        {ID_WIZARD, DrawBolt},              {ID_MULTIPLE_IMAGES, DrawMultiple},
        {ID_MAGIC_FRAMER, DrawFramer},      {ID_VARIATIONS, DrawVariations},
        {ID_EFFECT_SETTINGS, DrawSettings}, {ID_VIGNETTE, DrawVignette},
        {ID_COPY_PASTE_INTERNAL, DrawCopyPasteInternal}, {ID_STOP, DrawStop},
        {ID_TO_ORIGINAL, DrawToOriginal},   {ID_BACK, DrawBack},
        {ID_OVERVIEW, DrawOverview},        {ID_FORWARD, DrawForward},
        {ID_TO_LAST, DrawToLast},           {ID_ZOOM_IN, DrawZoomIn},
        {ID_ZOOM_OUT, DrawZoomOut},         {ID_VIEW_NORMAL, DrawNormal},
        {ID_IMAGE_QUALITY, DrawQuality},
    };
    return drawings;
}

}  // namespace

QIcon MakeToolbarIcon(int commandId)
{
    const auto& drawings = ToolbarDrawings();
    const auto found = drawings.find(commandId);
    // Command ids without a drawing get an empty QIcon.
    if (found == drawings.end())
        return {};
    QIcon icon;
    for (int side : {24, 48}) {
        const QPixmap picture = Render(found->second, side);
        icon.addPixmap(picture);
        // At both 24 and 48, the disabled picture is faded from the very pixmap used for the
        // normal state.
        icon.addPixmap(Faded(picture), QIcon::Disabled);
    }
    return icon;
}

// The application icon is rendered at more sizes than the sequence icon.
QIcon MakeAppIcon() { return IconOf(DrawApp, {16, 24, 32, 48, 64, 128}); }
QIcon MakeSequenceIcon() { return IconOf(DrawSequence, {16, 24, 32, 48}); }
// One pixmap of the application picture, rendered at any side the caller asks for.
QPixmap AppIconPixmap(int side) { return Render(DrawApp, side); }
