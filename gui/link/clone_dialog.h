#pragma once

#include "model/link/clone_session.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class SerialLink;
class UiServices;
class Workspace;

// The modal progress window of a read from or a write to the radio. It runs a clone session
// on an open link as soon as it is shown, asks Retry or Cancel when the session gives up
// retrying by itself (naming what happened), and reports a completed session. It closes with
// Accepted when the session completed; closing it early stops the session, and a write stopped
// so says how much of the radio it changed.
class CloneDialog : public QDialog
{
    Q_OBJECT

public:
    CloneDialog(Workspace &workspace, UiServices &ui, SerialLink &link, CloneDirection direction,
        ChannelList channels = {}, QWidget *parent = nullptr);

    CloneSession &session() { return m_session; }
    // Off: a completed session shows no completion message (its owner reports it, as a write
    // followed by a verify does).
    void setReportsCompletion(bool on) { m_reportsCompletion = on; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *percentLabel() const { return m_percentLabel; }
    void reject() override;

signals:
    // The session completed; sent before the completion message is shown, so that a read
    // is already in the channel grid behind that message.
    void completed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void askRetry();
    void onFinished(CloneSession::State outcome);

    Workspace &m_workspace;
    UiServices &m_ui;
    SerialLink &m_link;
    CloneSession m_session;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_percentLabel = nullptr;
    bool m_started = false;
    bool m_reportsCompletion = true;
    bool m_askedRetry = false; // the failure was told in the Retry or Cancel question
};
