#include "model/edits/undo_history.h"

#include <utility>

namespace {

// The step keeps the change itself: its bytes are shared with the diff it was made from, so the
// step costs no copy. The push applies the change, as QUndoStack calls redo() once on push.
class ImageStep final : public QUndoCommand
{
public:
    ImageStep(const InterfaceText &name, const QString &words, const ImageDiff &diff,
        std::optional<UndoHistory::ModelChange> model, const UndoHistory::Apply &apply)
        : QUndoCommand(words)
        , m_name(name.parts())
        , m_change(diff)
        , m_model(model)
        , m_apply(apply)
    {
    }

    void redo() override
    {
        m_apply(m_change, m_model ? std::optional(m_model->after) : std::nullopt);
    }
    void undo() override
    {
        m_apply(m_change.inverted(), m_model ? std::optional(m_model->before) : std::nullopt);
    }
    // A name from the text table, which a language switch puts into words again.
    std::optional<InterfaceText> translatableName() const
    {
        return m_name.textId ? std::optional(InterfaceText(m_name)) : std::nullopt;
    }

private:
    InterfaceText::Parts m_name; // a name in words stays the command's text as it is
    ImageDiff m_change;
    std::optional<UndoHistory::ModelChange> m_model;
    const UndoHistory::Apply &m_apply; // the history's, which outlives its steps
};

} // namespace

UndoHistory::UndoHistory(Apply apply, Words words)
    : m_apply(std::move(apply))
    , m_words(std::move(words))
{
}

void UndoHistory::record(
    const InterfaceText &name, const ImageDiff &diff, std::optional<ModelChange> model)
{
    if (!diff.isEmpty())
        m_stack.push(new ImageStep(name, m_words(name), diff, model, m_apply));
}

void UndoHistory::retranslate()
{
    for (int i = 0; i < m_stack.count(); ++i) {
        // The stack hands its steps out as const; every one is an ImageStep made above.
        auto *step = const_cast<ImageStep *>(static_cast<const ImageStep *>(m_stack.command(i)));
        if (const std::optional<InterfaceText> name = step->translatableName())
            step->setText(m_words(*name));
    }
    // The stack tells of new texts only when its index moves: the Undo and Redo captions are
    // told here.
    emit m_stack.undoTextChanged(m_stack.undoText());
    emit m_stack.redoTextChanged(m_stack.redoText());
}

void UndoHistory::restart(bool clean)
{
    m_stack.clear();
    if (!clean)
        m_stack.resetClean();
}
