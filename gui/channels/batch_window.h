#pragma once

#include "model/edits/batch_boxes.h"
#include "model/edits/batch_edit.h"

#include <QMdiSubWindow>
#include <array>
#include <utility>

class BatchTextBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class UiServices;
class Workspace;

// The batch channel edit window: a channel range, RX and TX start, step and offset, decode and
// encode tone stepping, the options and the name for every channel of the range. Apply writes
// the rows into the channel table, which commits them into the image at once. A non-modal
// child of the main window's MDI area, deleted when it closes; its texts follow the language.
class BatchWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    BatchWindow(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~BatchWindow() override;

    // Captions and list items in the current language, the choices kept.
    void refreshBatchFace();
    // Validates every box, as Enter would, and fills the range.
    void applyBatch();
    // What the controls say now, boxes as they stand.
    BatchSettings settings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The object names of a pair's two buttons.
    using PairNames = std::pair<QString, QString>;
    struct Pair
    {
        QRadioButton *first;
        QRadioButton *second;
    };
    // A frequency row: its caption, the start box (RX's has a label of its own, TX's stands
    // beside the "Incept" option button), the step box and the counting direction.
    struct FrequencyControls
    {
        QLabel *label;
        QLabel *startLabel;
        BatchTextBox *start;
        QLabel *stepLabel;
        BatchTextBox *step;
        Pair direction;
    };
    struct ToneControls
    {
        QLabel *label;
        QLabel *startLabel;
        QComboBox *list;
        QCheckBox *random;
        QLabel *intervalLabel;
        BatchTextBox *interval;
        Pair direction;
    };
    struct OptionControl
    {
        BatchEdit::OptionList list;
        QString name; // the object name of the list; its label's adds "Label"
        int textId;
        QLabel *label = nullptr;
        QComboBox *box = nullptr;
    };

    QWidget *buildContent();
    QWidget *buildRange(QWidget *parent);
    QWidget *buildFrequencies(QWidget *parent);
    QWidget *buildTones(QWidget *parent);
    QWidget *buildOptions(QWidget *parent);
    // The list, random box, interval and direction of the "decode" or "encode" row.
    ToneControls makeTone(QWidget *parent, const QString &part);
    BatchTextBox *makeBox(BatchBoxes::Box box, const QString &name, QWidget *parent);
    // Two option buttons, named as given, in a group of their own; `toggled` runs when the
    // choice changes.
    Pair makePair(
        const PairNames &names, QWidget *parent, void (BatchWindow::*toggled)() = nullptr);
    QLabel *makeLabel(const QString &name, QWidget *buddy, QWidget *parent);
    void setInitialState();
    void validate(BatchTextBox *box);
    void enableRange();
    void enableTx();
    void enableDecode();
    void enableEncode();
    QString text(int id) const;

    Workspace &m_workspace;
    UiServices &m_ui;
    QLabel *m_areaLabel = nullptr;
    QRadioButton *m_allChannels = nullptr;
    QRadioButton *m_fromChannel = nullptr;
    BatchTextBox *m_first = nullptr;
    QLabel *m_toLabel = nullptr;
    BatchTextBox *m_last = nullptr;
    FrequencyControls m_rx {};
    QRadioButton *m_txDefault = nullptr;
    QRadioButton *m_txOffset = nullptr;
    QRadioButton *m_txFromStart = nullptr;
    BatchTextBox *m_offset = nullptr;
    Pair m_offsetSign {};
    FrequencyControls m_tx {};
    ToneControls m_decode {};
    QRadioButton *m_encodeDefault = nullptr;
    QRadioButton *m_encodeFromStart = nullptr;
    ToneControls m_encode {};
    std::array<OptionControl, 7> m_options;
    QLabel *m_nameLabel = nullptr;
    BatchTextBox *m_name = nullptr;
    QPushButton *m_apply = nullptr;
    QPushButton *m_close = nullptr;
};
