// Time from process start to the main window's first frame, and the peak memory by then, as
// a ratio to the floor: a minimal Qt program with a menu bar and a 128 x 10 table
// (startup_floor, built beside it). The benchmark starts itself again as a child for each run,
// so the figure includes loading the program and Qt; the child reports when its main window
// has painted. The program and the floor run in turn, so that a change in the machine's load
// weighs on both.
#include "bench_checks.h"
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
#include <optional>
#include <sys/resource.h>
#include <tuple>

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

struct Run
{
    double millis = 0;
    long peakKiB = 0;
};

// Starts `program` and waits for its "frame <KiB>" line.
std::optional<Run> timeToFirstFrame(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    if (!child.waitForReadyRead(30000)) {
        std::fprintf(
            stderr, "%s did not paint: %s\n", qPrintable(program), qPrintable(child.errorString()));
        return std::nullopt;
    }
    Run run {timer.nsecsElapsed() / 1e6,
        QString::fromLatin1(child.readAll()).section(u' ', 1).trimmed().toLong()};
    child.waitForFinished();
    return run;
}

struct Figures
{
    QList<double> millis;
    long peakKiB = 0;

    double median() const { return millis.at(millis.size() / 2); }
};

void print(const char *name, Figures &figures)
{
    std::sort(figures.millis.begin(), figures.millis.end());
    std::printf("%-8s start to first frame median %.1f ms (min %.1f, max %.1f); "
                "peak memory %.1f MiB\n",
        name, figures.median(), figures.millis.first(), figures.millis.last(),
        figures.peakKiB / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = Bench::runs(21);
    Figures program;
    Figures floor;
    for (int i = 0; i < runs; ++i) {
        for (auto [figures, path, arguments] :
            {std::tuple {
                 &program, QCoreApplication::applicationFilePath(), QStringList {u"--child"_qs}},
                std::tuple {&floor, QStringLiteral(STARTUP_FLOOR_PATH), QStringList {}}}) {
            const std::optional<Run> run = timeToFirstFrame(path, arguments);
            if (!run)
                return 1;
            figures->millis.append(run->millis);
            figures->peakKiB = std::max(figures->peakKiB, run->peakKiB);
        }
    }
    std::printf("platform %s, %d runs each\n",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
        runs);
    print("program", program);
    print("floor", floor);
    std::printf("ratio    time %.2f, peak memory %.2f\n", program.median() / floor.median(),
        double(program.peakKiB) / double(floor.peakKiB));
    return 0;
}
