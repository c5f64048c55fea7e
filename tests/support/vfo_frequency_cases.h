#pragma once

#include <QList>
#include <QString>

// What a VFO frequency as typed becomes: held within the band (100 to 550 MHz here), rounded
// to the unit of the VFO's step (in 10 Hz: 250 is 2.5 kHz, 625 is 6.25 kHz), cut where the
// number ends. The rule's test takes every case; the options dialog's test types those its
// box takes as they stand, to show the box applies the rule.
struct VfoFrequencyCase
{
    const char *tag;
    QString typed;
    int unit;
    QString shown;
};

inline QList<VfoFrequencyCase> vfoFrequencyCases()
{
    return {
        {"above the limit", u"620"_qs, 250, u"550.00000"_qs},
        {"below the limit", u"50"_qs, 250, u"100.00000"_qs},
        {"empty", QString(), 250, u"100.00000"_qs},
        {"just above 550", u"550.00001"_qs, 250, u"550.00000"_qs},
        {"2.5 kHz unit", u"145.0031"_qs, 250, u"145.00250"_qs},
        {"6.25 kHz unit", u"145.0031"_qs, 625, u"145.00000"_qs},
        {"6.25 kHz unit, half goes up", u"145.003125"_qs, 625, u"145.00625"_qs},
        {"a comma ends the number", u"145,5"_qs, 250, u"145.00000"_qs},
    };
}
