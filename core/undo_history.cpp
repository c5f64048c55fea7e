#include "core/undo_history.h"

namespace {

// The change is kept packed, a few bytes in one block, and unpacked when it is undone or redone.
class ImageStep final : public QUndoCommand
{
public:
    ImageStep(const QString &name, const ImageDiff &diff, const UndoHistory::Apply &apply)
        : QUndoCommand(name)
        , m_change(diff.packed())
        , m_apply(apply)
    {
    }

    void redo() override { m_apply(ImageDiff::unpacked(m_change)); }
    void undo() override { m_apply(ImageDiff::unpacked(m_change).inverted()); }

private:
    QByteArray m_change;
    const UndoHistory::Apply &m_apply; // the history's, which outlives its steps
};

} // namespace

UndoHistory::UndoHistory(Apply apply)
    : m_apply(std::move(apply))
{
}

void UndoHistory::record(const QString &name, const ImageDiff &diff)
{
    if (!diff.isEmpty())
        m_stack.push(new ImageStep(name, diff, m_apply));
}

void UndoHistory::restart(bool clean)
{
    m_stack.clear();
    if (!clean)
        m_stack.resetClean();
}
