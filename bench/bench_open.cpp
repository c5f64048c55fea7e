// Open of a data file to a painted channel grid, as the user sees it: the Open command reads
// and decompresses the file, replaces the image, rebuilds the grid and the view repaints.
#include "app/main_window.h"
#include "channels/channel_form.h"
#include "core/data_file.h"
#include "core/settings_store.h"
#include "core/workspace.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"programmed.dat"_qs);
    if (!saveDataFile(file, programmedImage())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }

    Workspace workspace;
    ScriptedUiServices ui;
    MainWindow window(workspace, ui);
    ChannelForm *form = window.createChannelWindow();
    window.start();
    window.show();
    QCoreApplication::processEvents();

    const int runs = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        setByte(workspace, 0xE00 + 14 * 2, quint8(i)); // a change, so Open asks to save
        ui.answers.enqueue(UiServices::No);
        ui.openNames.enqueue(file);
        window.dispatch(u"miOpen"_qs);
        form->repaint();
    }
    const double perOpen = timer.nsecsElapsed() / 1e3 / runs;
    std::printf("open of a 128-channel data file to a painted grid: %.0f us per open (%d runs)\n",
        perOpen, runs);
    return workspace.image() == programmedImage() ? 0 : 1;
}
