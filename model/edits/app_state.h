#pragma once

#include <QString>
#include <QStringList>

// The process-wide values every window reads: language, model, port, file name, the frequency
// bounds of the channel checks and the direction of the last clone session.
struct AppState
{
    static constexpr int DefaultModel = 4;
    static inline const QString UntitledFileName = QStringLiteral("Untitled.dat");

    int language = 0; // 0 English, 1 Chinese
    // The language came from the command line and is not saved at exit; choosing one in the
    // Language menu makes it the user's choice again.
    bool languageForThisRun = false;
    int model = DefaultModel;
    int portNumber = 1;
    QString fileName = UntitledFileName;
    int freqCheckHigh = 550;
    int freqCheckLow = 100;
    int freqLimitHigh = 550;
    int freqLimitLow = 100;
    int channelCount = 128;
    int cloneDirection = 0; // 0 read from the radio, 1 write to the radio

    // Band ranges the model dialog offers, indexes 1..13 (index 0 unused).
    static const QStringList &bandTexts();
};
