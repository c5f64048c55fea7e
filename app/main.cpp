#include "app/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    Application::configureSettings();
    Application app;
    // zr47 FILE.dat opens the file at start.
    app.start(qtApp.arguments().value(1));
    return qtApp.exec();
}
