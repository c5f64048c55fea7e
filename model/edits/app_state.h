#pragma once

#include "model/edits/frequency_limits.h"
#include "model/image/radio_model.h"

#include <QString>
#include <QStringList>

// The process-wide values every window reads: language, model, port, file name and the
// frequency bounds of the channel checks. The workspace changes them and announces each change.
struct AppState
{
    static inline const QString UntitledFileName = QStringLiteral("Untitled.dat");

    int language = 0; // 0 English, 1 Chinese, then the other languages present (TextTable)
    // The language came from the command line and is not saved at exit; choosing one in the
    // Language menu makes it the user's choice again.
    bool languageForThisRun = false;
    int model = RadioModel::DefaultModel;
    int portNumber = 1;
    QString fileName = UntitledFileName;
    FrequencyLimits limits;
};
