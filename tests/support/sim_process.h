#pragma once

#include <QProcess>
#include <QStringList>

// The simulated radio zr47sim running as a child process on its own pseudo-terminal, for the
// end-to-end tests and the benchmark. Its trace lines (one per message it received) are
// collected as they come.
class SimProcess
{
public:
    // Starts the radio with the given options and waits for its device path.
    explicit SimProcess(const QStringList &arguments);
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Empty when the radio did not start; errorText() says why.
    const QString &devicePath() const { return m_path; }
    QString errorText();
    // The trace lines received so far.
    QStringList trace();
    // Waits, with the event loop running, until the trace holds `line` at least `times` times.
    bool waitForTrace(const QString &line, int times = 1, int timeoutMs = 5000);
    // The radio goes away at once, as when its cable is pulled.
    void kill();

private:
    QProcess m_process;
    QString m_path;
    QStringList m_trace;
    QByteArray m_partial;
};
