#pragma once

#include "model/tuning/tuning_protocol.h"
#include "model/tuning/tuning_session.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QSlider;
class QSpinBox;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class SerialLink;
class UiServices;
class Workspace;

// The modal service window that tunes the radio's transmitter: pick a tuning item in the tree
// and the channel width and test frequency, Run puts the radio into test mode and reads the
// value, every change of the value is sent live, OK stores it in the radio and Cancel leaves
// test mode without storing. Closing the window while the radio is in test mode leaves test
// mode first, so the radio is never left in it.
class TuningDialog : public QDialog
{
    Q_OBJECT

public:
    TuningDialog(Workspace &workspace, UiServices &ui, QSettings &settings, SerialLink &link,
        QWidget *parent = nullptr);

    TuningSession &session() { return m_session; }
    QTreeWidget *tree() const { return m_tree; }
    QGroupBox *valueFrame() const { return m_valueFrame; }
    QGroupBox *frequencyFrame() const { return m_frequencyFrame; }
    QGroupBox *widthFrame() const { return m_widthFrame; }
    QRadioButton *frequencyOption(int index) const { return m_frequencyOptions[index]; }
    QRadioButton *widthOption(int index) const { return m_widthOptions[index]; }
    QSlider *slider() const { return m_slider; }
    QLineEdit *valueText() const { return m_valueText; }
    QSpinBox *upDown() const { return m_upDown; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *closeButton() const { return m_close; }
    QSplitter *splitter() const { return m_splitter; }
    // The tuning item selected in the tree.
    TuningProtocol::TuningItem item() const { return m_item; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildTree();
    QWidget *buildPanel();
    QGroupBox *buildOptions(
        int titleId, const QString &first, const QString &second, QRadioButton **options);
    QGroupBox *buildValueControls();
    void selectNode(QTreeWidgetItem *node);
    void onSliderValue(int value);
    void commitText();
    void runOrStore();
    void closeOrCancel();
    void onStateChanged(TuningSession::State state);
    void onValueRead(int value);
    // The device could not be opened: the cause as the system's facts show it.
    void reportOpenFailure(const QString &device, const QString &systemReason);
    // "Cannot Open Communication Port." and the reason.
    void reportFailure(const QString &reason);
    void reportLostAnswer(TuningSession::Lost lost);
    void updateControls();

    Workspace &m_workspace;
    UiServices &m_ui;
    QSettings &m_settings;
    TuningSession m_session;
    TuningProtocol::TuningItem m_item = TuningProtocol::TuningItem::HighPower;
    bool m_closing = false; // closing waits until the radio has left test mode
    QSplitter *m_splitter = nullptr;
    QTreeWidget *m_tree = nullptr;
    QGroupBox *m_valueFrame = nullptr;
    QGroupBox *m_frequencyFrame = nullptr;
    QGroupBox *m_widthFrame = nullptr;
    QRadioButton *m_frequencyOptions[2] = {};
    QRadioButton *m_widthOptions[2] = {};
    QSlider *m_slider = nullptr;
    QLineEdit *m_valueText = nullptr;
    QSpinBox *m_upDown = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_close = nullptr;
};
