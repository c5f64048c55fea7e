#include "cli/clone_runner.h"

#include "core/text_ids.h"
#include "core/workspace.h"
#include "link/clone_port.h"
#include "link/clone_session.h"
#include "link/port_map.h"
#include "link/qt_serial_link.h"

#include <QEventLoop>
#include <QSettings>
#include <QTextStream>

namespace {

constexpr int BarWidth = 40;

} // namespace

CloneRunner::CloneRunner(Workspace &workspace, QTextStream &err)
    : m_workspace(workspace)
    , m_err(err)
{
}

QString CloneRunner::resolvePort(const QString &port)
{
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    if (!isNumber)
        return port;
    if (number < 1 || number > PortMap::PortCount) {
        m_err << u"--port must be 1..20 or a device path\n"_qs;
        return {};
    }
    QSettings settings;
    const Result<QString> device = ClonePort::deviceOf(m_workspace, settings, number);
    if (device)
        return device.value();
    reportOpenFailure(device.error());
    return {};
}

bool CloneRunner::run(
    const QString &device, CloneDirection direction, const ChannelFrequencyTexts &channels)
{
    QtSerialLink link;
    if (const Result<void> opened = ClonePort::open(m_workspace, link, device); !opened) {
        reportOpenFailure(opened.error());
        return false;
    }
    CloneSession session(m_workspace, link, direction, channels);
    QEventLoop loop;
    bool gaveUp = false;
    QObject::connect(&session, &CloneSession::progressChanged, &loop,
        [this](int value, int maximum) { showProgress(value, maximum); });
    QObject::connect(&session, &CloneSession::retryRequested, &loop, [&] {
        gaveUp = true;
        session.cancel();
    });
    QObject::connect(&session, &CloneSession::finished, &loop, [&loop] { loop.quit(); });
    session.start();
    loop.exec();
    if (session.state() == CloneSession::State::Completed)
        showProgress(1, 1);
    m_err << u'\n';
    if (gaveUp)
        m_err << m_workspace.loadText(TextId::RadioDoesNotAnswer).arg(device) << u'\n';
    m_err.flush();
    return session.state() == CloneSession::State::Completed;
}

void CloneRunner::showProgress(int value, int maximum)
{
    const int percent = maximum > 0 ? value * 100 / maximum : 0;
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    const int filled = percent * BarWidth / 100;
    m_err << u"\r["_qs << QString(filled, u'#') << QString(BarWidth - filled, u'.') << u"] "_qs
          << QString::number(percent).rightJustified(3) << u'%';
    m_err.flush();
}

void CloneRunner::reportOpenFailure(const QString &reason)
{
    m_err << ClonePort::failureText(m_workspace, reason).replace(u'\n', u' ') << u'\n';
}
