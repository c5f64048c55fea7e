// The floor bench_startup measures the program against: a minimal Qt program with a menu bar
// and a 128 x 10 table in its main window. Like the program's child run, it prints
// "frame <peak memory in KiB>" once its window has painted, then exits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *title : {"&File", "&Edit", "&Setup", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(u"Item"_qs);
    }
    QStandardItemModel model(128, 10);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            model.setItem(row, column, new QStandardItem(QString::number(row * 10 + column)));
    }
    QTableView table;
    table.setModel(&model);
    window.setCentralWidget(&table);
    window.resize(1000, 700);
    FirstFrameWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
