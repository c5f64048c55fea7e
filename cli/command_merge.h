#pragma once

#include "cli/cli_command.h"

// zr47ctl merge BASE OURS THEIRS -o OUT: combines the changes two people made to one radio,
// field by field, so that it can serve as a merge driver of a version control system. Exit 0
// when clean; 1 when fields conflict, listed one a line, OUT holding ours for them.
class CommandMerge final : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("merge"); }
    QString synopsis() const override
    {
        return QStringLiteral("merge BASE OURS THEIRS -o OUT [--lang CODE]");
    }
    QString summary() const override
    {
        return QStringLiteral(
            "Three-way merge of data files or radio texts by field: a field changed on one side "
            "is taken, different changes of one field are listed as \"NAME: ours A, theirs B\" "
            "and keep ours. OUT is written in OURS' format. Exit 0: clean, 1: conflicts, 2: "
            "trouble.");
    }
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err) override;
};
