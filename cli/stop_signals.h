#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// Catches SIGINT (Ctrl+C), SIGTERM and SIGHUP (the terminal closed) while it exists and reports
// them on the event loop, so that zr47ctl can end a session with the radio as the window's Cancel
// does, instead of dying in the middle of it and leaving the radio in clone mode. The earlier
// handlers come back when it goes. One at a time.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The signal caught so far, 0 when none.
    int caught() const;

signals:
    void stopRequested(int signal);

private:
    static void handle(int signal);
    void onNotified();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previousInterrupt
    {
    };
    struct sigaction m_previousTerminate
    {
    };
    struct sigaction m_previousHangUp
    {
    };
};
