#include "gui/link/clone_dialog.h"

#include "gui/widgets/screen_fit.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/texts/link_dialogs_text_ids.h"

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

// Esc and the close button end up here, so the session is aborted before the window goes.
void CloneDialog::reject()
{
    m_session.abort();
    QDialog::reject();
}

// The question names what happened (a radio that never answered, stopped answering, gave
// replies that failed their check, or a cable that went away) and, for a write that stopped
// part-way, how much of the radio is new.
void CloneDialog::askRetry()
{
    const CloneFailure failure = m_session.failure();
    UiServices::Message message;
    message.title = m_workspace.loadText(TextId::ErrorTitle);
    message.textId = failure.textId();
    message.text = failure.text(m_workspace) + u'\n' + m_workspace.loadText(TextId::RetryOrCancel);
    message.informativeText = failure.detail(m_workspace);
    message.icon = UiServices::Icon::Critical;
    message.buttons = UiServices::Retry | UiServices::Cancel;
    message.defaultButton = UiServices::Retry;
    m_askedRetry = true;
    if (m_ui.show(this, message) == UiServices::Retry) {
        m_askedRetry = false;
        m_session.retry();
    } else {
        m_session.cancel();
    }
}

void CloneDialog::onFinished(CloneSession::State outcome)
{
    if (outcome != CloneSession::State::Completed) {
        // A write closed part-way has changed the radio: say how much, as a line fault does.
        const CloneFailure failure = m_session.failure();
        if (!m_askedRetry && failure.direction == CloneDirection::Write && failure.stepsDone > 0) {
            UiServices::Message message;
            message.title = m_workspace.loadText(TextId::ErrorTitle);
            message.textId = failure.textId();
            message.text = failure.text(m_workspace);
            message.icon = UiServices::Icon::Warning;
            m_ui.show(parentWidget(), message);
        }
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
    const int textId = read ? TextId::ReadingCompleted : TextId::WritingCompleted;
    m_ui.inform(
        parentWidget(), UiServices::Icon::Information, m_workspace.loadText(textId), textId);
    accept();
}
