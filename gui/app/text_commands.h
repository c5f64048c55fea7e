#pragma once

#include <QObject>

class QWidget;
class UiServices;
class Workspace;

// File > Export as Text and Import Text: the whole radio as the YAML radio text. An import
// first shows what it would change (the named differences) and, once confirmed, is one undo
// step, "Import Text"; a refused text changes nothing and says where and why. The window's
// export leaves the power-on password out, so an import keeps the password as it is.
class TextCommands : public QObject
{
    Q_OBJECT

public:
    TextCommands(Workspace &workspace, UiServices &ui, QWidget *window);

    void importText();
    void exportText();

private:
    Workspace &m_workspace;
    UiServices &m_ui;
    QWidget *m_window;
};
