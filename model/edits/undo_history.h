#pragma once

#include "model/image/image_diff.h"
#include "model/texts/interface_text.h"

#include <QObject>
#include <deque>
#include <functional>
#include <optional>

// The undo history of one document. A step keeps the name the user knows it by (as an interface
// text, put into words by `words` in the current language, again after a switch) and the bytes
// it changed, before and after (an ImageDiff: a few bytes, never a copy of the image). Doing,
// undoing and redoing a step hands its forward or backward change (and the model of a model
// change) to `apply`, the workspace's own way into the image, so every view follows each of
// them as it follows any other change.
//
// The steps before the index are done, those from it on undone; a new step drops the undone
// ones. The clean index marks the step at which the image is what the file or the radio holds:
// a save or a completed read sets it, New and Open start a fresh history.
//
// The steps hold at most MaxBytes together: past it the oldest are dropped, so that a long
// session of edits cannot fill the memory. When the step at which the image was saved is among
// those dropped, no step is clean any more: the document stays modified until it is saved again.
//
// The history needs Qt Core only, so that the command line, which shares the workspace, loads
// no more of Qt than its work needs. Its signals are those the windows' Undo and Redo follow.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    // A model change that goes with a step's bytes: undoing the step gives back `before`.
    struct ModelChange
    {
        int before;
        int after;
    };
    // Hands on the bytes to change and, for a step with a model change, the model they are for.
    using Apply = std::function<void(const ImageDiff &, std::optional<int> model)>;

    // A step's name in the current language.
    using Words = std::function<QString(const InterfaceText &)>;

    static constexpr qsizetype MaxBytes = 64 * 1024 * 1024;

    UndoHistory(Apply apply, Words words);
    ~UndoHistory() override;

    // Records the step and does it. An empty diff makes no step.
    void record(const InterfaceText &name, const ImageDiff &diff,
        std::optional<ModelChange> model = std::nullopt);
    // Puts every step's name into words again, after a language switch.
    void retranslate();
    // Forgets every step; `clean` tells whether the image is the saved one.
    void restart(bool clean);
    // Forgets every step; the image is the saved one.
    void clear() { restart(true); }
    // The image is the saved one at the current step.
    void markClean();

    void undo();
    void redo();

    int count() const { return static_cast<int>(m_steps.size()); }
    bool isClean() const { return m_cleanIndex == m_index; }
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < count(); }
    // The name of the step undo or redo would take, in the current language.
    QString undoText() const { return canUndo() ? text(m_index - 1) : QString(); }
    QString redoText() const { return canRedo() ? text(m_index) : QString(); }
    QString text(int step) const;

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString &undoText);
    void redoTextChanged(const QString &redoText);

private:
    struct Step
    {
        InterfaceText::Parts name; // a name in words is kept in `words` as it is
        QString words;
        ImageDiff change;
        std::optional<ModelChange> model;
        qsizetype bytes = 0;
    };

    // Runs a change of the steps, the index or the clean point, then tells what it changed.
    void changeAndTell(const std::function<void()> &change);
    void dropOldest();

    Apply m_apply;
    Words m_words;
    std::deque<Step> m_steps;
    int m_index = 0;
    int m_cleanIndex = 0; // -1: no step holds the saved image
    qsizetype m_heldBytes = 0;
};
