#pragma once

#include "model/edits/batch_boxes.h"
#include "model/edits/batch_edit.h"

#include <QString>
#include <QStringList>
#include <optional>

class Workspace;

// The batch edit window's fields as named values, for scripts: each value is checked as its
// box or list checks it (the keys the box takes, its length, Enter's range and frequency
// checks, the entries of its list in English or Chinese) and set into the settings that the
// window's Apply hands to the batch edit. Fields that are not set keep what the window shows
// when it opens.
class BatchScript
{
public:
    explicit BatchScript(const Workspace &workspace);

    // The keys, in the order of the window's fields.
    static QStringList keys();
    // The channels, 1..128, first no later than last.
    void setRange(int first, int last);
    // Takes one value; the one-line reason ("key: why") when it is refused.
    std::optional<QString> set(const QString &key, const QString &value);

    const BatchSettings &settings() const { return m_settings; }

private:
    std::optional<QString> setBox(BatchBoxes::Box box, const QString &key, const QString &value,
        QString &field, bool *minus = nullptr);
    std::optional<QString> setTone(
        const QString &key, const QString &value, BatchSettings::ToneSteps &steps);
    std::optional<QString> setList(const QString &key, const QString &value);
    std::optional<QString> setOrder(const QString &key, const QString &value, bool &descending);
    QString refused(int textId, const QString &key, const QString &value) const;

    const Workspace &m_workspace;
    BatchSettings m_settings;
};
