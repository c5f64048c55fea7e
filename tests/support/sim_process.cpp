/*
 * Runs the simulator as a child process and follows its standard output. The constructor takes the
 * first line as the path; later lines are gathered by trace, which waitForTrace polls until a line
 * has appeared often enough, the process has ended or time runs out.
 */
#include "sim_process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

SimProcess::SimProcess(const QStringList &arguments)
{
    m_process.setProgram(QStringLiteral(ZR47SIM_PATH));
    m_process.setArguments(arguments);
    m_process.start();
    // One deadline covers the whole wait, since a read may bring just part of a line; without a
    // full line the path is not set.
    const QDeadlineTimer deadline(5000);
    while (!m_process.canReadLine() && !deadline.hasExpired()
        && m_process.state() != QProcess::NotRunning)
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    if (m_process.canReadLine())
        m_path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

SimProcess::~SimProcess()
{
    kill();
}

QString SimProcess::errorText()
{
    return m_process.errorString() + u' '
        + QString::fromLocal8Bit(m_process.readAllStandardError());
}

QStringList SimProcess::trace()
{
    // A chunk may end in the middle of a line; the rest stays in m_partial until its newline
    // arrives.
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_trace.append(QString::fromLocal8Bit(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
    return m_trace;
}

bool SimProcess::waitForTrace(const QString &line, int times, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Counts exact whole lines since the start, including those that came before this call.
    while (trace().count(line) < times) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        // The event loop keeps running meanwhile: a session may be talking to the radio.
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit);
        QTimer::singleShot(static_cast<int>(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void SimProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Gives the process up to five seconds to be gone before returning.
    m_process.waitForFinished(5000);
}
