#include "gui/link/clone_dialog.h"

#include "gui/widgets/screen_fit.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/link/clone_port.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

CloneDialog::CloneDialog(Workspace &workspace, UiServices &ui, SerialLink &link,
    CloneDirection direction, ChannelList channels, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_link(link)
    , m_session(workspace, link, direction, std::move(channels))
{
    setModal(true);
    setWindowTitle(workspace.loadText(direction == CloneDirection::Read ? TextId::ReadDataFromRadio
            : direction == CloneDirection::Write                        ? TextId::WriteDataToRadio
                                                 : TextId::VerifyingCaption));
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, m_session.totalSteps());
    m_progressBar->setTextVisible(false);
    m_progressBar->setMinimumWidth(340);
    m_percentLabel = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_percentLabel);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_session, &CloneSession::progressChanged, m_progressBar, &QProgressBar::setValue);
    connect(&m_session, &CloneSession::labelChanged, m_percentLabel, &QLabel::setText);
    connect(&m_session, &CloneSession::retryRequested, this, &CloneDialog::askRetry);
    connect(&m_session, &CloneSession::finished, this, &CloneDialog::onFinished);
}

// Over the main window, where the user is looking, and not wherever the window manager would
// put a fixed-size window; placed before it reaches the screen.
void CloneDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    placeOver(*this, mainOwnerOf(parentWidget()));
    m_started = true;
    // Started from the event loop, once the window is on the screen.
    QTimer::singleShot(0, &m_session, &CloneSession::start);
}

void CloneDialog::reject()
{
    m_session.abort();
    QDialog::reject();
}

// A write that stops part-way has changed the radio: the question says how far it got.
void CloneDialog::askRetry()
{
    UiServices::Message message;
    message.title = m_workspace.loadText(TextId::ErrorTitle);
    const int written = m_session.step() - 1;
    if (m_session.transfer().direction() == CloneDirection::Write && written > 0) {
        message.textId = TextId::WriteStoppedPartWay;
        message.text
            = m_workspace.loadText(message.textId).arg(written).arg(m_session.totalSteps() - 1);
    } else {
        message.textId = TextId::CheckConnectionRetry;
        message.text = m_workspace.loadText(message.textId);
    }
    if (ClonePort::deviceLost(m_link)) {
        message.textId = TextId::PortLost;
        message.text = ClonePort::gaveUpReason(m_workspace, m_link) + u'\n' + message.text;
    }
    message.icon = UiServices::Icon::Critical;
    message.buttons = UiServices::Retry | UiServices::Cancel;
    message.defaultButton = UiServices::Retry;
    if (m_ui.show(this, message) == UiServices::Retry)
        m_session.retry();
    else
        m_session.cancel();
}

void CloneDialog::onFinished(CloneSession::State outcome)
{
    if (outcome != CloneSession::State::Completed) {
        QDialog::reject();
        return;
    }
    hide();
    emit completed();
    if (!m_reportsCompletion) {
        accept();
        return;
    }
    const bool read = m_session.transfer().direction() == CloneDirection::Read;
    UiServices::Message message;
    message.title = QStringLiteral("ZR47");
    message.textId = read ? TextId::ReadingCompleted : TextId::WritingCompleted;
    message.text = m_workspace.loadText(message.textId);
    message.icon = UiServices::Icon::Information;
    m_ui.show(parentWidget(), message);
    accept();
}
