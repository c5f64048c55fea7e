/*
 * Offers a text box with buttons for searching forwards and backwards, and leaves the search
 * itself to whoever receives findRequested. Enter, Shift+Enter and both buttons all pass through
 * request(), which drops blank texts. The bar starts hidden, appears through openBar() and goes
 * away on Escape.
 */
#include "gui/channels/find_bar.h"

#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

FindBar::FindBar(Workspace &workspace, QWidget *parent)
    : QWidget(parent)
    , m_workspace(workspace)
{
    setObjectName(u"FindBar"_qs);
    m_label = new QLabel(this);
    m_box = new QLineEdit(this);
    m_box->setObjectName(u"FindText"_qs);
    m_label->setBuddy(m_box);
    m_next = new QToolButton(this);
    m_previous = new QToolButton(this);
    // Shift+Enter goes back; the box would also report it as an Enter (next), so the filter
    // takes it before the box sees it.
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::returnPressed, this, [this] { request(false); });
    connect(m_next, &QToolButton::clicked, this, [this] { request(false); });
    connect(m_previous, &QToolButton::clicked, this, [this] { request(true); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_previous);
    setInterfaceTexts();
    hide();
}

QString FindBar::searchText() const
{
    return m_box->text();
}

// Selecting the old text lets the user type a new one over it or press Enter to search for it
// again.
void FindBar::openBar()
{
    show();
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

// Can be called again to change the language. The accessible names are taken from the captions
// just set, without the access key mark, so each has to follow its setText().
void FindBar::setInterfaceTexts()
{
    const auto text = [this](int id) {
        return m_workspace.loadText(id);
    };
    m_label->setText(text(TextId::FindLabel));
    m_box->setAccessibleName(QString(m_label->text()).remove(u'&'));
    m_next->setText(text(TextId::MenuFindNext));
    m_next->setAccessibleName(QString(m_next->text()).remove(u'&'));
    m_previous->setText(text(TextId::MenuFindPrevious));
    m_previous->setAccessibleName(QString(m_previous->text()).remove(u'&'));
}

// The text box has no use for Escape and lets it pass up to the bar. The bar is already hidden
// when closed is emitted, so a receiver can move the focus at once.
void FindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        emit closed();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ShiftModifier)) {
            request(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::request(bool backwards)
{
    // Trimming serves only the test for blanks; the text is sent with its spaces as typed.
    if (!m_box->text().trimmed().isEmpty())
        emit findRequested(m_box->text(), backwards);
}
