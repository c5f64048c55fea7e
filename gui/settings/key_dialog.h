#pragma once

#include "model/settings/key_layout.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class Workspace;

// The key assignment dialog: the function of each programmable key P1..P4, chosen from a list.
// It opens on the image's keys; OK stores them, Cancel and the close box store nothing.
class KeyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KeyDialog(Workspace &workspace, QWidget *parent = nullptr);

    // Captions and list texts in the current language, then the keys from the image.
    void refresh();
    KeyLayout::Keys keys() const;

private:
    void applyLanguage();
    void accept() override;

    Workspace &m_workspace;
    std::array<QComboBox *, KeyLayout::KeyCount> m_functionLists {};
    std::array<QLabel *, KeyLayout::KeyCount> m_keyLabels {};
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
