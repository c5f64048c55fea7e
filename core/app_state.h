#pragma once

#include <QString>
#include <QStringList>

// The process-wide values every window reads: language, model, port, file name, the frequency
// bounds of the channel checks, and the grid cell being edited.
struct AppState
{
    static constexpr int DefaultModel = 4;
    static inline const QString UntitledFileName = QStringLiteral("Untitled.dat");

    int language = 0; // 0 English, 1 Chinese
    int model = DefaultModel;
    int portNumber = 1;
    QString fileName = UntitledFileName;
    int freqCheckHigh = 550;
    int freqCheckLow = 100;
    int freqLimitHigh = 550;
    int freqLimitLow = 100;
    int channelCount = 128;
    int cloneDirection = 0; // 0 read from the radio, 1 write to the radio
    int channelUnit = 0; // 625 (6.25 kHz) or 250 (2.5 kHz), in 10 Hz
    int gridRow = 1;
    int gridCol = 1;

    // Band ranges the model dialog offers, indexes 1..13 (index 0 unused).
    static const QStringList &bandTexts();
};
