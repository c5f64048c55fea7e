#pragma once

#include "model/settings/option_lists.h"
#include "model/settings/option_values.h"

#include <QDialog>
#include <array>

class DialogKeys;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class UiServices;
class Workspace;

// The optional features dialog: the general settings, the two VFOs, the power-on display,
// message and password. It opens on the image's values; OK stores them all, Cancel and the
// close box store nothing. The message and password boxes write into the image as soon as
// they are left.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    OptionsDialog(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~OptionsDialog() override;

    // Every caption and list text in the current language; the selections stay.
    void applyLanguage();
    // What the controls show, as the option layout stores it.
    OptionValues values() const;

private:
    struct Vfo
    {
        QGroupBox *frame = nullptr;
        QLineEdit *frequency = nullptr;
        QComboBox *power = nullptr;
        QComboBox *txTone = nullptr;
        QComboBox *rxTone = nullptr;
        QComboBox *bandwidth = nullptr;
        QComboBox *step = nullptr;
        QComboBox *squelch = nullptr;
        std::array<QLabel *, 7> labels {};
    };
    static constexpr int GeneralCount = OptionLists::GeneralListCount;

    QWidget *buildGeneral();
    QWidget *buildVfo(int vfo);
    QWidget *buildVox();
    QWidget *buildPowerOn();
    QComboBox *addRow(QWidget *frame, QLabel *&label, const QString &name);
    void setupKeys();
    void showImageValues();
    void checkUserTone(QComboBox *list);
    void leaveFrequency(int vfo);
    void stepChosen(int vfo);
    void leaveMessage();
    void leavePassword();
    void accept() override;
    int unitOf(int vfo) const;

    Workspace &m_workspace;
    UiServices &m_ui;
    DialogKeys *m_keys = nullptr;
    QStringListModel *m_toneNames = nullptr; // the tone table, shared by the four tone lists
    std::array<QComboBox *, GeneralCount> m_generalLists {}; // in the order of generalLists
    std::array<QLabel *, GeneralCount> m_generalLabels {};
    QGroupBox *m_voxFrame = nullptr;
    QCheckBox *m_voxInhibit = nullptr;
    std::array<Vfo, 2> m_vfo;
    QCheckBox *m_passwordOn = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_powerOnDisplayLabel = nullptr;
    QComboBox *m_powerOnDisplay = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLineEdit *m_message = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
