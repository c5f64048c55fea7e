#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// One command of zr47ctl. It reads its own options and writes its results to `out`; errors,
// status and progress go to `err`, whose every line begins with "zr47ctl: ".
class CliCommand
{
public:
    // UsageError: the command line was wrong; nothing was done. Incomplete: the job was done,
    // but part of the input could not be taken.
    // VerifyFailed: a write went through, but reading the radio back did not find what was
    // written.
    enum ExitCode { Success = 0, Failed = 1, UsageError = 2, Incomplete = 3, VerifyFailed = 4 };

    virtual ~CliCommand() = default;
    virtual QString name() const = 0;
    virtual QString synopsis() const = 0;
    // What the command does, in a sentence or two, for `zr47ctl COMMAND --help`.
    virtual QString summary() const = 0;
    // `arguments` starts with the command's name.
    virtual int run(const QStringList &arguments, QTextStream &out, QTextStream &err) = 0;
};
