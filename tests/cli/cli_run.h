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
    QByteArray outBytes;
};

// Runs zr47ctl as a script does; `prepare` sets the process up (its environment, a limit)
// before it starts. `input` is its standard input.
inline CliRun runZr47ctl(const QStringList &arguments,
    const std::function<void(QProcess &)> &prepare = {}, const QByteArray &input = {})
{
    QProcess process;
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(ZR47CTL_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(out),
        QString::fromUtf8(process.readAllStandardError()), out};
}
