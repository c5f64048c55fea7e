#pragma once

#include "core/app_state.h"
#include "core/memory_image.h"
#include "core/text_table.h"
#include "core/tone_table.h"

#include <QObject>

// The one editing session of the program: the memory image, its clean snapshot, the
// application state, the interface texts and the tone names. main() creates it and hands it
// to the windows; tests make a fresh one each.
class Workspace : public QObject
{
    Q_OBJECT

public:
    static constexpr int NoneTextId = 1137;

    explicit Workspace(QObject *parent = nullptr);

    MemoryImage &image() { return m_image; }
    const MemoryImage &image() const { return m_image; }
    const MemoryImage &snapshot() const { return m_snapshot; }
    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }
    const TextTable &texts() const { return m_texts; }
    const ToneTable &tones() const { return m_tones; }

    // The interface text of an English text id in the current language.
    QString loadText(int id) const { return m_texts.text(id, m_state.language); }
    // Sets the language and renames the tone table's "None" entry to match.
    void setLanguage(int language);

    void buildDefaultImage() { m_image = defaultImage(); }
    void setFrequencyLimits();
    void takeSnapshot() { m_snapshot = m_image; }
    bool imageModified() const { return !(m_image == m_snapshot); }
    // The main window title; a file name ending in a backslash loses that backslash for good.
    QString makeTitle();

private:
    MemoryImage m_image;
    MemoryImage m_snapshot;
    AppState m_state;
    TextTable m_texts;
    ToneTable m_tones;
};
