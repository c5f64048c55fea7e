// The floor bench_cli.sh measures zr47ctl against: a Qt Core program that reads the data file
// it is given and prints its size, so that what zr47ctl adds is its own work and libraries.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile file(app.arguments().value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    std::printf("%lld bytes\n", static_cast<long long>(file.readAll().size()));
    return 0;
}
