// Start-up of the program: the Qt application, the message boxes, the
// application object and its services, then the main loop.
#include <QApplication>
#include <clocale>

#include "app/Icons.h"
#include "app/OndavoApp.h"
#include "app/QtMessageSink.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Settings lines and presets are written with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setWindowIcon(MakeAppIcon());
    QtMessageSink sink;
    InstallMessageSink(&sink);

    int result = 0;
    {
        COndavoApp theApp;
        InstallAppServices(&theApp);
        if (theApp.InitInstance(QApplication::arguments()))
            result = QApplication::exec();
        theApp.ExitInstance();
        InstallAppServices(nullptr);
    }
    InstallMessageSink(nullptr);
    return result;
}
