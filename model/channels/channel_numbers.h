#pragma once

#include <QList>
#include <QString>

// Channel numbers as messages list them: ascending, runs of consecutive numbers written as
// "first-last" ("3, 7-9, 120").
QString channelNumbersText(const QList<int> &ascending);
