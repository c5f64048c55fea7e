#pragma once

#include "link/channel_frequency_texts.h"
#include "link/clone_protocol.h"
#include "link/clone_timing.h"

#include <QObject>
#include <functional>
#include <memory>

struct BandLimits;
class QSettings;
class QWidget;
class SerialLink;
class UiServices;
class Workspace;

// The main window's Read and Write commands: ask first, open the port of the current port
// number at 2400,N,8,1, and run the clone dialog. A port that cannot be opened is reported
// with the system's reason and no session runs. A write whose radio reports bands that leave
// programmed channels out asks again, with their number, before it sends anything.
class CloneCommands : public QObject
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<SerialLink>()>;

    CloneCommands(
        Workspace &workspace, UiServices &ui, QSettings &settings, QObject *parent = nullptr);

    // Tests put a fake link or scaled timers in.
    void setLinkFactory(LinkFactory factory) { m_linkFactory = std::move(factory); }
    void setTiming(const CloneTiming &timing) { m_timing = timing; }

    // True when a read completed: the image, snapshot and frequency limits are new, and the
    // views showed it before the completion message.
    bool readFromRadio(QWidget *parent);
    // Commits the channel table and writes the image with its channels.
    bool writeToRadio(QWidget *parent);

private:
    bool run(QWidget *parent, CloneDirection direction);
    bool confirm(QWidget *parent, CloneDirection direction);
    // Asked by a write whose radio bands leave programmed channels out.
    bool confirmChannelsSentEmpty(QWidget *parent, int count, const BandLimits &bands);
    void reportOpenFailure(QWidget *parent, const QString &reason);

    Workspace &m_workspace;
    UiServices &m_ui;
    QSettings &m_settings;
    LinkFactory m_linkFactory;
    CloneTiming m_timing;
};
