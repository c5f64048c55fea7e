#pragma once

#include <QDialog>

class QLabel;
class Workspace;

// The program name, version and release date in the current language.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const Workspace &workspace, QWidget *parent = nullptr);

    // The six lines of the dialog's text, joined with CR LF.
    static QString aboutText(const Workspace &workspace);
    // The note under them on how the memory map is opened.
    static QString memoryMapNote(const Workspace &workspace);

private:
    QLabel *m_aboutText = nullptr;
};
