#pragma once

#include "model/settings/key_layout.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class UiServices;
class Workspace;

// The key assignment dialog: the function of each programmable key P1..P4, chosen from a list.
// It opens on the image's keys; OK stores them (asking first when two keys share a function),
// Cancel and the close box store nothing.
class KeyDialog : public QDialog
{
    Q_OBJECT

public:
    KeyDialog(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);

    // Captions and list texts in the current language, then the keys from the image.
    void refresh();
    KeyLayout::Keys keys() const;

private:
    void applyLanguage();
    void accept() override;
    bool sameFunctionsAccepted(const KeyLayout::Keys &chosen);

    Workspace &m_workspace;
    UiServices &m_ui;
    std::array<QComboBox *, KeyLayout::KeyCount> m_functionLists {};
    std::array<QLabel *, KeyLayout::KeyCount> m_keyLabels {};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
