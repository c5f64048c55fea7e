// Time from process start to the main window's first frame, and the peak memory by then.
// The benchmark starts itself again as a child for each run, so the figure includes loading
// the program and Qt; the child reports when its main window has painted.
#include "gui/app/application.h"
#include "gui/app/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

class FirstFrameWatcher : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("frame %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
    Application app;
    FirstFrameWatcher watcher;
    app.start();
    app.mainWindow().installEventFilter(&watcher);
    return qtApp.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = 10;
    QList<double> millis;
    long peakKiB = 0;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {u"--child"_qs});
        if (!child.waitForReadyRead(30000)) {
            std::fprintf(stderr, "child did not paint: %s\n", qPrintable(child.errorString()));
            return 1;
        }
        millis.append(timer.nsecsElapsed() / 1e6);
        peakKiB = std::max(
            peakKiB, QString::fromLatin1(child.readAll()).section(u' ', 1).trimmed().toLong());
        child.waitForFinished();
    }
    std::sort(millis.begin(), millis.end());
    std::printf("platform %s, %d runs: start to first frame median %.1f ms (min %.1f, max %.1f); "
                "peak memory %.1f MiB\n",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
        runs, millis.at(runs / 2), millis.first(), millis.last(), peakKiB / 1024.0);
    return 0;
}
