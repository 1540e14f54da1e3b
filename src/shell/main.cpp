#include "shell/Startup.h"
#include "ui/Look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends only through its farewell window, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Look::InstallFontFallbacks();
    Startup::StartApplication();
    return QApplication::exec();
}
