// Time from process start to the main window's first frame, and the peak memory by then, as
// a ratio to the floor: a minimal Qt program with a menu bar and a 128 x 10 table
// (startup_floor, built beside it). The benchmark starts itself again as a child for each run,
// so the figure includes loading the program and Qt; the child reports when its main window
// has painted, and then how long a language switch takes (to Chinese and back, the windows
// renamed). The same child built with three more languages compiled in
// (startup_more_languages) runs beside it. The programs and the floor run in turn, so that a
// change in the machine's load weighs on all.
#include "bench_checks.h"
#include "gui/app/application.h"
#include "gui/app/main_window.h"
#include "model/edits/workspace.h"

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

// The milliseconds of one language switch, the same in every child: the mean of switching to
// Chinese and back to English five times; -1 when a switch did not take. Every other language
// is switched to once first, as a user trying the menu would.
double switchMillis(Workspace &workspace)
{
    for (int language = 2; language < workspace.texts().languageCount(); ++language) {
        workspace.setLanguage(language);
        if (workspace.state().language != language)
            return -1;
    }
    workspace.setLanguage(0);
    constexpr int Switches = 5;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Switches; ++i) {
        workspace.setLanguage(1);
        if (workspace.state().language != 1)
            return -1;
        workspace.setLanguage(0);
    }
    return timer.nsecsElapsed() / 1e6 / (2.0 * Switches);
}

class FirstFrameWatcher : public QObject
{
public:
    explicit FirstFrameWatcher(Workspace &workspace)
        : m_workspace(workspace)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [this] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                // The frame is told first, so that the parent's clock stops at it; the
                // language switches, which load the other languages, come after it.
                std::printf("frame %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                const double switching = switchMillis(m_workspace);
                std::printf("switch %.3f %d\n", switching, m_workspace.texts().languageCount());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    Workspace &m_workspace;
    bool m_seen = false;
};

int runChild(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
    Application app;
    FirstFrameWatcher watcher(app.workspace());
    app.start();
    app.mainWindow().installEventFilter(&watcher);
    return qtApp.exec();
}

struct Run
{
    double millis = 0;
    long peakKiB = 0;
    double switchMillis = 0;
    int languages = 0;
};

// Starts `program`, stops the clock at its "frame <KiB>" line and reads the "switch <ms>
// <languages>" line after it.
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
    const double millis = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    const QStringList lines = QString::fromLatin1(child.readAll()).split(u'\n');
    const QString frame = lines.value(0).trimmed();
    const QString switching = lines.value(1).trimmed();
    return Run {millis, frame.section(u' ', 1, 1).toLong(),
        switching.section(u' ', 1, 1).toDouble(), switching.section(u' ', 2, 2).toInt()};
}

struct Figures
{
    QList<double> millis;
    QList<double> switchMillis;
    long peakKiB = 0;
    int languages = 0;

    double median() const { return millis.at(millis.size() / 2); }
    double switchMedian() const { return switchMillis.at(switchMillis.size() / 2); }
};

void print(const char *name, Figures &figures)
{
    std::sort(figures.millis.begin(), figures.millis.end());
    std::sort(figures.switchMillis.begin(), figures.switchMillis.end());
    std::printf("%-8s start to first frame median %.1f ms (min %.1f, max %.1f); "
                "peak memory %.1f MiB",
        name, figures.median(), figures.millis.first(), figures.millis.last(),
        figures.peakKiB / 1024.0);
    if (figures.languages > 0)
        std::printf("; %d languages, a language switch median %.2f ms", figures.languages,
            figures.switchMedian());
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = Bench::runs(21);
    Figures program;
    Figures moreLanguages;
    Figures floor;
    for (int i = 0; i < runs; ++i) {
        for (auto [figures, path, arguments] :
            {std::tuple {
                 &program, QCoreApplication::applicationFilePath(), QStringList {u"--child"_qs}},
                std::tuple {&moreLanguages, QStringLiteral(MORE_LANGUAGES_PATH),
                    QStringList {u"--child"_qs}},
                std::tuple {&floor, QStringLiteral(STARTUP_FLOOR_PATH), QStringList {}}}) {
            const std::optional<Run> run = timeToFirstFrame(path, arguments);
            if (!run)
                return 1;
            figures->millis.append(run->millis);
            figures->switchMillis.append(run->switchMillis);
            figures->peakKiB = std::max(figures->peakKiB, run->peakKiB);
            figures->languages = run->languages;
        }
    }
    Bench::check(program.languages >= 2, "the program has its languages");
    Bench::check(moreLanguages.languages == program.languages + 3, "three more languages");
    Bench::check(program.switchMillis.first() >= 0 && moreLanguages.switchMillis.first() >= 0,
        "every language switch took");
    std::printf("platform %s, %d runs each\n",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
        runs);
    print("program", program);
    print("floor", floor);
    print("+3 lang", moreLanguages);
    std::printf("ratio    time %.2f, peak memory %.2f\n", program.median() / floor.median(),
        double(program.peakKiB) / double(floor.peakKiB));
    std::printf("+3 lang  start %.3f of the program's, a switch %.3f of the program's\n",
        moreLanguages.median() / program.median(),
        moreLanguages.switchMedian() / program.switchMedian());
    return Bench::exitCode();
}
