#pragma once

#include "model/link/port_listing.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class PortFacts;
class QLabel;
class QRadioButton;
class QSettings;
class QTableWidget;
class QTimer;
class Workspace;

// The communication port dialog: twenty options COM1..COM20 in five rows of four, each
// offered (enabled) when the probe can open its device, with the device, its description and
// why it cannot be used as the option's tooltip. Below the options a table lists each port
// number with a device behind it (device, stable name, description, USB vendor:product,
// serial number, status), and a line tells why the selected port cannot be used, if so. While
// the dialog is open it follows adapters being plugged in or out.
// OK makes the selected option the port of every later session with the radio and saves the
// stable name of its adapter (/dev/serial/by-id/..., else the device) for its number, so that
// the same cable keeps its number after a replug; Cancel changes nothing. The current port
// stays selected even when its probe fails.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    // Whether the port behind a device can be offered.
    using Probe = std::function<bool(const QString &device)>;

    PortDialog(Workspace &workspace, QSettings &settings, const PortFacts &facts,
        const Probe &probe, QWidget *parent = nullptr);

    // Shows the dialog on the devices present; OK sets the workspace's port, Cancel nothing.
    static void choosePort(Workspace &workspace, QSettings &settings, QWidget *parent);
    // The port panel text of the current port: "COM" (text 1249) and the number.
    static QString portStatusText(const Workspace &workspace);
    // The probe of the real ports.
    static bool probeDevice(const QString &device);

    // Looks at the devices present every `intervalMs`; when they change, the ports are listed
    // and probed afresh.
    void followPorts(int intervalMs = 1000);
    // Looks at once, as the timer does.
    void refreshPorts();

    QRadioButton *option(int portNumber) const { return m_portOptions.at(portNumber - 1); }
    QTableWidget *portTable() const { return m_portTable; }
    QLabel *reasonLabel() const { return m_reasonLabel; }
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // What tells that adapters came or went: the devices, their stable names, the settings.
    QStringList presentDevices() const;
    void listPorts();
    void fillTable();
    QString statusText(const ListedPort &port, bool probed) const;
    void showReason();
    void fitTableWidth();

    Workspace &m_workspace;
    QSettings &m_settings;
    const PortFacts &m_facts;
    Probe m_probe;
    QList<QRadioButton *> m_portOptions;
    QTableWidget *m_portTable = nullptr;
    QLabel *m_reasonLabel = nullptr;
    QTimer *m_timer = nullptr;
    QStringList m_present;
    QList<ListedPort> m_listedPorts;
    QList<bool> m_probed; // per listed port: whether the probe opened it
};
