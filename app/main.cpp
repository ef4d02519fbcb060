// Start-up of the program. For now it shows one picture on its canvas: the
// file named on the command line, or a colour ramp drawn on a canvas when
// none is given.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <clocale>

#include "app/CanvasImage.h"
#include "app/QtMessageSink.h"
#include "imaging/DADC.h"

namespace {

void DrawRamp(CDADC& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y) {
        BYTE* p = canvas.Row(y);
        for (int x = 0; x < canvas.Width(); ++x, p += 3) {
            p[0] = static_cast<BYTE>(255 * y / canvas.Height());
            p[1] = static_cast<BYTE>(255 * x / canvas.Width());
            p[2] = static_cast<BYTE>(255 - 255 * x / canvas.Width());
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Settings lines and presets are written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QtMessageSink sink;
    InstallMessageSink(&sink);

    CDADC canvas = argc > 1 ? CDADC(argv[1]) : CDADC(SIZE(480, 320));
    if (argc <= 1)
        DrawRamp(canvas);

    QLabel view;
    view.setWindowTitle(kProductCaption);
    if (canvas.IsValid())
        view.setPixmap(QPixmap::fromImage(CanvasToImage(canvas)));
    else
        view.setText("The picture could not be read.");
    view.show();
    const int result = app.exec();
    InstallMessageSink(nullptr);
    return result;
}
