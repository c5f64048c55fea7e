/*
 * Changes the session's language and frequency bounds and builds the window title.
 */
#include "core/workspace.h"

Workspace::Workspace(QObject *parent)
    : QObject(parent)
    , m_tones(m_texts.text(NoneTextId, 0))
{
}

void Workspace::setLanguage(int language)
{
    // Anything but 1 becomes English.
    m_state.language = language == 1 ? 1 : 0;
    // Comes after the language is stored, because loadText() reads it from m_state.
    m_tones.setNoneText(loadText(NoneTextId));
}

void Workspace::setFrequencyLimits()
{
    m_state.freqLimitHigh = 550;
    m_state.freqLimitLow = 100;
    m_state.freqCheckHigh = 550;
    m_state.freqCheckLow = 100;
}

QString Workspace::makeTitle()
{
    if (m_state.fileName.endsWith(u'\\'))
        m_state.fileName.chop(1);
    return QStringLiteral("ZR47[%1 - %2 MHz]{ FileName: %3]")
        .arg(m_state.freqLimitLow)
        .arg(m_state.freqLimitHigh)
        .arg(m_state.fileName);
}
