#include "core/workspace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Workspace workspace;
    return 0;
}
