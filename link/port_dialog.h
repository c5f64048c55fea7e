#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class PortMap;
class QRadioButton;
class QSettings;
class Workspace;

// The communication port dialog: twenty options COM1..COM20 in five rows of four, each
// offered (enabled) when the probe can open its device, with the device and its description
// as the option's tooltip. OK makes the selected option the port of every later session with
// the radio; Cancel changes nothing. The current port stays selected even when its probe fails.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    // Whether the port behind a device can be offered.
    using Probe = std::function<bool(const QString &device)>;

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

    QRadioButton *option(int portNumber) const { return m_options.at(portNumber - 1); }
    void accept() override;

private:
    Workspace &m_workspace;
    QList<QRadioButton *> m_options;
};
