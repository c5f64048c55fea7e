#pragma once

#include "model/link/port_info.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class PortMap;
class QRadioButton;
class QTableWidget;
class QTimer;
class QSettings;
class Workspace;

// The communication port dialog: twenty options COM1..COM20 in five rows of four, each
// offered (enabled) when the probe can open its device, with the device and its description
// as the option's tooltip. OK makes the selected option the port of every later session with
// the radio; Cancel changes nothing. The current port stays selected even when its probe fails.
// Below the options a table lists each serial device present (device, description,
// manufacturer, USB vendor:product, serial number); while the dialog is open it follows
// adapters being plugged in or out, and the options follow with it.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    // Whether the port behind a device can be offered.
    using Probe = std::function<bool(const QString &device)>;
    using PortSource = std::function<QList<PortInfo>()>;

    PortDialog(
        Workspace &workspace, const PortMap &ports, const Probe &probe, QWidget *parent = nullptr);

    // Shows the dialog on the devices present; on OK, the text for the port panel of the
    // status bar, nothing on Cancel.
    static std::optional<QString> choosePort(
        Workspace &workspace, QSettings &settings, QWidget *parent);
    // The port panel text of the current port: "COM" (text 1249) and the number.
    static QString portStatusText(const Workspace &workspace);
    // The probe of the real ports.
    static bool probeDevice(const QString &device);

    // Lists the ports the source gives now and asks it again every `intervalMs`; when the
    // devices change, the port numbers are mapped and probed afresh.
    void followPorts(QSettings &settings, PortSource source, int intervalMs = 1000);
    // Asks the source at once, as the timer does.
    void refreshPorts();

    QRadioButton *option(int portNumber) const { return m_portOptions.at(portNumber - 1); }
    QTableWidget *portTable() const { return m_portTable; }
    void accept() override;

private:
    void applyMap(const PortMap &ports);
    void fillTable();
    void fitTableWidth();

    Workspace &m_workspace;
    Probe m_probe;
    QList<QRadioButton *> m_portOptions;
    QTableWidget *m_portTable = nullptr;
    QTimer *m_timer = nullptr;
    QSettings *m_settings = nullptr;
    PortSource m_source;
    QList<PortInfo> m_listedPorts;
};
