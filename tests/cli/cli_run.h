#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// What a run of the real zr47ctl binary gave.
struct CliRun
{
    int exitCode;
    QString out;
    QString err;
};

// Runs zr47ctl as a script does; `prepare` sets the process up (its environment, a limit)
// before it starts.
inline CliRun runZr47ctl(
    const QStringList &arguments, const std::function<void(QProcess &)> &prepare = {})
{
    QProcess process;
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(ZR47CTL_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError())};
}
