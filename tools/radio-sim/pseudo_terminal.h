#pragma once

#include "model/common/result.h"

#include <QString>

// The radio's end of a pseudo-terminal in raw mode: the program under test opens the device
// path as its serial port. The simulated radio also keeps the device itself open, so that the
// program may close and reopen its port (the probe, then a session) without the pseudo-terminal
// hanging up.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    Result<void> open();
    int masterFd() const { return m_master; }
    const QString &devicePath() const { return m_path; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};
