#include "gui/app/application.h"
#include "gui/app/start_options.h"
#include "model/common/build_info.h"

#include <QApplication>
#include <cstdio>

namespace {

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help and version on standard output (exit 0), a usage error on standard error (exit 2).
int report(const StartOptions &options)
{
    const bool error = options.outcome == StartOptions::Outcome::UsageError;
    std::fputs(qPrintable(options.text + (error ? u"\n"_qs : QString())), error ? stderr : stdout);
    return error ? 2 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before the window system is reached, so help, version and a usage error work
    // without a display; the toolkit's own options are left to the application object.
    const StartOptions options = StartOptions::parse(argumentList(argc, argv));
    if (options.outcome != StartOptions::Outcome::Start)
        return report(options);
    QApplication qtApp(argc, argv);
    QGuiApplication::setDesktopFileName(DesktopEntryName);
    Application::configureSettings();
    Application app;
    app.start(options.file, options.language);
    return qtApp.exec();
}
