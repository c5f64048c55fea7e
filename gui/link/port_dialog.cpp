/*
 * Lets the user pick one of the numbered COM ports and keeps the offer in step with the devices
 * present. presentDevices() takes a snapshot as plain strings, listPorts() turns the facts and
 * settings into m_listedPorts and probes each entry into m_probed, and fillTable() and
 * showReason() present the result. The two lists share their indexes, so they are rebuilt
 * together. Once followPorts() has started the timer, each tick compares a new snapshot with
 * m_present and lists again only when they differ. accept() is where the choice goes to the
 * workspace and the settings.
 */
#include "gui/link/port_dialog.h"

#include "gui/widgets/screen_fit.h"
#include "model/edits/workspace.h"
#include "model/link/port_map.h"
#include "model/link/port_probe.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The lower bound, in pixels, that fitTableWidth() applies when the columns need less.
constexpr int TableMinimumWidth = 560;

// Options per row of the grid; both the row and the column of an option are derived from it.
constexpr int Columns = 4;

} // namespace

// The workspace, settings and facts are kept by reference and must outlive the dialog; the probe
// is copied.
PortDialog::PortDialog(Workspace &workspace, QSettings &settings, const PortFacts &facts,
    const Probe &probe, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_workspace(workspace)
    , m_settings(settings)
    , m_facts(facts)
    , m_probe(probe)
{
    setWindowTitle(workspace.loadText(TextId::CommunicationPortCaption));
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    const QString prefix = workspace.loadText(TextId::ComPrefix);
    // Options are appended in port order because option() finds port n at index n - 1. Port 6 goes
    // to row 5 / 4 = 1 and column 5 % 4 = 1, both counted from zero.
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        auto *option = new QRadioButton(prefix + QString::number(port), frame);
        grid->addWidget(option, (port - 1) / Columns, (port - 1) % Columns);
        // A change of choice toggles two buttons, so showReason() may run twice; it works the text
        // out afresh each time. It uses m_reasonLabel, so no option may be checked before that
        // label is created below.
        connect(option, &QRadioButton::toggled, this, &PortDialog::showReason);
        m_portOptions.append(option);
    }

    // The headings stand in the order in which fillTable() builds its cells. A new column needs
    // the count, the headings and that list changed together.
    m_portTable = new QTableWidget(0, 7, this);
    m_portTable->setHorizontalHeaderLabels(
        {workspace.loadText(TextId::PortNumberColumn), workspace.loadText(TextId::PortDeviceColumn),
            workspace.loadText(TextId::PortStablePathColumn),
            workspace.loadText(TextId::PortDescriptionColumn),
            workspace.loadText(TextId::PortUsbIdColumn),
            workspace.loadText(TextId::PortSerialNumberColumn),
            workspace.loadText(TextId::PortStatusColumn)});
    m_portTable->setAccessibleName(workspace.loadText(TextId::PortDeviceColumn));
    m_portTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_portTable->setSelectionMode(QAbstractItemView::NoSelection);
    // With this on, Tab would step from cell to cell instead of moving on to the buttons.
    m_portTable->setTabKeyNavigation(false);
    m_portTable->verticalHeader()->hide();
    m_portTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_portTable->horizontalHeader()->setStretchLastSection(true);
    m_portTable->setMinimumSize(TableMinimumWidth, 120);
    // A click on a row chooses its port.
    connect(m_portTable, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Rows match the entries of m_listedPorts one to one. setChecked() also works on a
        // disabled option, so a port that failed its probe can be selected here to read its
        // reason.
        if (row < m_listedPorts.size())
            option(m_listedPorts.at(row).portNumber)->setChecked(true);
    });
    m_reasonLabel = new QLabel(this);
    m_reasonLabel->setTextFormat(Qt::PlainText); // it names devices and programs
    m_reasonLabel->setWordWrap(true);
    m_reasonLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Created after the table, so that Tab reaches them last.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(workspace.loadText(TextId::OkButton), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PortDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PortDialog::reject);

    // Only set up here: without a call to followPorts() the dialog does not look for changes by
    // itself.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &PortDialog::refreshPorts);

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(frame);
    layout->addWidget(m_portTable);
    layout->addWidget(m_reasonLabel);
    layOutScrolling(*this, content, buttons);

    // Taken before the listing, so that a device arriving between the two calls still shows as a
    // change at the next refresh. In the other order it would count as already seen.
    m_present = presentDevices();
    listPorts();
    const int current = workspace.state().portNumber;
    // option() indexes its list without a check of its own, so a number outside 1..PortCount must
    // not reach it; no option is selected then.
    if (current >= 1 && current <= PortMap::PortCount)
        option(current)->setChecked(true);
    showReason();
}

// The strings serve only for comparison and are not parsed anywhere. The devices are sorted so
// that a different order of enumeration does not pass for a change.
QStringList PortDialog::presentDevices() const
{
    QStringList present = m_facts.serialDevices();
    present.sort();
    for (const auto &[link, target] : m_facts.stableLinks())
        present << link + u'>' + target;
    // A port set to a path may be a link to a pseudo-terminal, which goes when the program
    // behind it ends while the link stays: what the path resolves to and whether that may be
    // opened tell the change, which the list of devices does not show.
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        const QString path = m_settings.value(PortMap::settingsKey(port)).toString();
        if (path.isEmpty())
            continue;
        // canonicalFilePath() gives an empty string when the target is gone, so a dangling link
        // /tmp/radio is recorded as "/tmp/radio> closed". The entry changes again when the target
        // returns.
        const QFileInfo resolved(QFileInfo(path).canonicalFilePath());
        const bool opens = resolved.exists() && resolved.isReadable() && resolved.isWritable();
        present << path + u'>' + resolved.filePath() + (opens ? u" opens"_qs : u" closed"_qs);
    }
    return present;
}

// All options are first disabled and lose their tooltips, because a port whose device has gone is
// no longer in the new list to be reset by it. Disabling does not uncheck, so the user's choice
// survives a relisting.
void PortDialog::listPorts()
{
    m_listedPorts = PortListing::list(m_facts, m_settings);
    m_probed.clear();
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        option(port)->setEnabled(false);
        option(port)->setToolTip({});
    }
    for (const ListedPort &port : m_listedPorts) {
        // Called synchronously, once per listed port, so a slow probe holds up the dialog. Exactly
        // one result is added per entry, which keeps the indexes of both lists aligned.
        m_probed.append(m_probe(port.path));
        QStringList tip {port.path};
        if (!port.description.isEmpty())
            tip << port.description;
        if (port.cableAdapter)
            tip << port.usbText(m_workspace);
        if (port.access.cause != PortAccess::Cause::Usable)
            tip << port.access.explain(m_workspace, port.path);
        // The probe alone decides whether the option is enabled; the access cause only adds its
        // explanation to the tooltip.
        option(port.portNumber)->setEnabled(m_probed.back());
        option(port.portNumber)->setToolTip(tip.join(u'\n'));
    }
    fillTable();
    showReason();
}

void PortDialog::refreshPorts()
{
    QStringList present = presentDevices();
    if (present == m_present)
        return;
    // Without this update every later tick would find the same difference and probe all ports
    // again.
    m_present = std::move(present);
    listPorts();
}

// Starting a timer that already runs restarts it with the new interval, so this may be called
// again to change the pace.
void PortDialog::followPorts(int intervalMs)
{
    m_timer->start(intervalMs);
}

// The access the facts show; a port they find usable that the probe could not open cannot be
// opened all the same.
QString PortDialog::statusText(const ListedPort &port, bool probed) const
{
    if (port.access.cause == PortAccess::Cause::Usable && !probed)
        return m_workspace.loadText(TextId::PortStatusCannotOpen);
    return port.access.statusText(m_workspace);
}

void PortDialog::fillTable()
{
    // Shrinking the count also deletes the items of the rows that go.
    m_portTable->setRowCount(static_cast<int>(m_listedPorts.size()));
    const QString prefix = m_workspace.loadText(TextId::ComPrefix);
    for (int row = 0; row < m_portTable->rowCount(); ++row) {
        const ListedPort &port = m_listedPorts.at(row);
        // A port with no known device shows its path in the device column instead.
        const QStringList cells {prefix + QString::number(port.portNumber),
            port.device.isEmpty() ? port.path : port.device, port.stablePath, port.description,
            port.usbText(m_workspace), port.usb.serialNumber, statusText(port, m_probed.at(row))};
        const QString reason = port.access.explain(m_workspace, port.path);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setToolTip(reason);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            m_portTable->setItem(row, column, item);
        }
    }
    fitTableWidth();
}

// The line under the table: why the selected port cannot be used; empty when it can.
void PortDialog::showReason()
{
    // A checked port that is not listed leaves the reason empty as well, and the line is hidden.
    QString reason;
    for (const ListedPort &port : m_listedPorts) {
        if (option(port.portNumber)->isChecked())
            reason = port.access.explain(m_workspace, port.path);
    }
    m_reasonLabel->setText(reason);
    m_reasonLabel->setVisible(!reason.isEmpty());
}

// The table, and the dialog with it, grows with its texts (a larger font, a long description)
// instead of clipping them.
void PortDialog::fitTableWidth()
{
    QHeaderView *header = m_portTable->horizontalHeader();
    // The sections at the width of their contents, the last one not stretched meanwhile.
    header->setStretchLastSection(false);
    header->resizeSections(QHeaderView::ResizeToContents);
    // A stretched last section would bring the table's present width into the sum. With a frame of
    // 1 pixel, sections of 700 give 702, while sections of 400 give 402 and the minimum of 560
    // applies.
    const int width = 2 * m_portTable->frameWidth() + header->length();
    header->setStretchLastSection(true);
    m_portTable->setMinimumWidth(qMax(TableMinimumWidth, width));
    // Makes a long reason wrap at the table's width instead of widening the dialog.
    m_reasonLabel->setMaximumWidth(m_portTable->minimumWidth());
}

// The cells' widths are known for sure once the table has its style and font.
void PortDialog::showEvent(QShowEvent *event)
{
    fitTableWidth();
    QDialog::showEvent(event);
}

// The timer is started before exec(), whose event loop delivers its ticks. The result of exec() is
// not needed, as accept() has already stored the choice.
void PortDialog::choosePort(Workspace &workspace, QSettings &settings, QWidget *parent)
{
    PortDialog dialog(
        workspace, settings, SystemPortFacts::instance(), &PortDialog::probeDevice, parent);
    dialog.followPorts();
    dialog.exec();
}

QString PortDialog::portStatusText(const Workspace &workspace)
{
    return workspace.loadText(TextId::ComPrefix) + QString::number(workspace.state().portNumber);
}

// Each probe has its own link object, destroyed on return.
bool PortDialog::probeDevice(const QString &device)
{
    QtSerialLink link;
    return checkPort(link, device);
}

// With no option checked, nothing is stored and the dialog still closes as accepted.
void PortDialog::accept()
{
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        if (!option(port)->isChecked())
            continue;
        m_workspace.setPortNumber(port);
        // The adapter keeps this number: its stable name is saved for it.
        for (const ListedPort &listed : m_listedPorts) {
            // A port listed without a device keeps the setting it already has.
            if (listed.portNumber == port && !listed.device.isEmpty())
                m_settings.setValue(PortMap::settingsKey(port), listed.stablePath);
        }
        break;
    }
    QDialog::accept();
}
