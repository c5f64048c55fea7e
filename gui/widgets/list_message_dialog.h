#pragma once

#include "gui/widgets/ui_services.h"

#include <QDialog>
#include <QDialogButtonBox>

class QCheckBox;
class QListWidget;

// A message with a list of lines under its text: the changes a write, an import or a restore
// makes, the differences a verify found. The lines scroll inside the dialog, which opens at
// the size its content wants but never larger than the screen, so that every line can be
// reached and the buttons are always in view. Each line is one entry, never wrapped.
class ListMessageDialog : public QDialog
{
    Q_OBJECT

public:
    ListMessageDialog(const UiServices::Message &message, QDialogButtonBox::StandardButtons buttons,
        QDialogButtonBox::StandardButton defaultButton, QWidget *parent = nullptr);

    // The button that closed the dialog; NoButton when it was closed otherwise.
    QDialogButtonBox::StandardButton answer() const { return m_answer; }
    // The check box's state, when the message has one.
    bool isChecked() const;
    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QDialogButtonBox::StandardButton m_answer = QDialogButtonBox::NoButton;
};
