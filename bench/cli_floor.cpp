// The floor bench_cli.sh measures zr47ctl against: a Qt Core program that reads every data file
// it is given and prints their sizes, so that what zr47ctl adds is its own work and libraries.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty())
        return 2;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        std::printf("%lld bytes\n", static_cast<long long>(file.readAll().size()));
    }
    return 0;
}
