#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstdio>

// Standard error as zr47ctl writes it: every line begins with the program's name
// ("zr47ctl: nosuch.dat: No such file or directory"), so that a script's log tells who spoke.
// The name goes before a line's first visible character: a carriage return and the terminal's
// escape sequences a progress bar redraws itself with pass through first, so a redrawn bar
// carries the name once, where it shows.
class ProgramLines final : public QIODevice
{
public:
    ProgramLines(const QByteArray &program, std::FILE *stream);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    enum class State { LineStart, Text, Escape, ControlSequence };

    QByteArray m_prefix;
    std::FILE *m_stream;
    State m_state = State::LineStart;
};
