#pragma once

#include "model/image/image_diff.h"
#include "model/texts/interface_text.h"

#include <QUndoStack>
#include <functional>
#include <optional>

// The undo history of one document. A step keeps the name the user knows it by (as an interface
// text, put into words by `words` in the current language, again after a switch) and the bytes
// it changed, before and after (an ImageDiff: a few bytes, never a copy of the image). Doing,
// undoing and redoing a step hands its forward or backward change (and the model of a model
// change) to `apply`, the workspace's
// own way into the image, so every view follows each of them as it follows any other change.
//
// The clean index of the stack marks the step at which the image is what the file or the radio
// holds: a save or a completed read sets it, New and Open start a fresh history.
//
// The steps hold at most MaxBytes together: past it the oldest steps are dropped, down to seven
// eighths of the bound, so that a long session of edits cannot fill the memory and the cost of
// dropping is spread over many steps. When the step at which the image was saved is among those
// dropped, no step is clean any more: the document stays modified until it is saved again.
class UndoHistory
{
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

    // Records the step and does it. An empty diff makes no step.
    void record(const InterfaceText &name, const ImageDiff &diff,
        std::optional<ModelChange> model = std::nullopt);
    // Puts every step's name into words again, after a language switch.
    void retranslate();
    // Forgets every step; `clean` tells whether the image is the saved one.
    void restart(bool clean);
    void markClean() { m_stack.setClean(); }
    // The memory the steps hold, in bytes, as counted against MaxBytes.
    qsizetype heldBytes() const { return m_heldBytes; }

    void undo() { m_stack.undo(); }
    void redo() { m_stack.redo(); }
    QUndoStack &stack() { return m_stack; }
    const QUndoStack &stack() const { return m_stack; }

private:
    // Drops the oldest steps until the rest hold at most seven eighths of MaxBytes.
    void dropOldest();
    // Puts the stack's state into its signals, after a rebuild with the signals blocked.
    void announceStack();

    Apply m_apply;
    // What the steps call: m_apply, except while the stack is rebuilt from steps already done.
    Apply m_stepApply;
    Words m_words;
    QUndoStack m_stack;
    QList<qsizetype> m_stepBytes; // the memory of each step of the stack, in its order
    qsizetype m_heldBytes = 0;
    bool m_rebuilding = false;
};
