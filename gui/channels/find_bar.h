#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class Workspace;

// The find bar under the channel grid (Ctrl+F): a box for a name, a frequency or a tone, with
// Find Next (Enter, F3) and Find Previous (Shift+Enter, Shift+F3). Escape hides it and gives
// the grid the keyboard again.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(Workspace &workspace, QWidget *parent = nullptr);

    QString searchText() const;
    // Shows the bar with its text selected and the keyboard in its box.
    void openBar();
    void setInterfaceTexts();

signals:
    void findRequested(const QString &text, bool backwards);
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void request(bool backwards);

    Workspace &m_workspace;
    QLabel *m_label = nullptr;
    QLineEdit *m_box = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_previous = nullptr;
};
