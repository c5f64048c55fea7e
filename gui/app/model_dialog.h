#pragma once

#include <QDialog>

class QComboBox;
class UiServices;
class Workspace;

// The model dialog: the radio's variant and band. OK with a different model asks whether all
// data may be cleared; confirmed, the workspace gets the model's default image as one undo
// step and the dialog is accepted. Cancel there keeps the dialog open with the user's choice. An
// unchanged model, Cancel and the close box reject the dialog and change nothing.
class ModelDialog : public QDialog
{
    Q_OBJECT

public:
    ModelDialog(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);

    QComboBox *variantBox() const { return m_variant; }
    QComboBox *bandBox() const { return m_band; }
    // The model the two boxes stand for.
    int selectedModel() const;

private:
    void fillBands(int position);
    void confirm();

    Workspace &m_workspace;
    UiServices &m_ui;
    QComboBox *m_variant = nullptr;
    QComboBox *m_band = nullptr;
    int m_savedModel = 0;
};
