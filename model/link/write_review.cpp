/*
 * Puts a planned or finished write into words. preview() compares two workspaces, one with the
 * bytes to be sent and one with the radio's bytes, so the differ works on decoded values instead
 * of raw bytes. verifyReport() starts from byte mismatches already found and only names them.
 */
#include "model/link/write_review.h"

#include "model/edits/workspace.h"
#include "model/link/clone_protocol.h"
#include "model/link/image_differ.h"
#include "model/link/write_buffer.h"
#include "model/texts/link_text_ids.h"

#include <memory>

namespace WriteReview {

ImageDiff changes(const MemoryImage &radioHolds, const MemoryImage &toWrite)
{
    // The two restrictions together keep the overlap: a byte that is sent but never read back, or
    // the reverse, is left out.
    return ImageDiff::between(radioHolds, toWrite)
        .restrictedTo(writtenRanges())
        .restrictedTo(readRanges());
}

Review preview(const Workspace &workspace, const std::optional<MemoryImage> &radioHolds,
    const std::optional<BandLimits> &bands, Against against)
{
    if (!radioHolds)
        return {workspace.loadText(TextId::PreviewNothingRead), {}};
    const MemoryImage sent = writeBufferFor(workspace.image(), workspace.channels(), bands);
    // The radio as a workspace of its own: the bytes sent with those that can be compared as
    // the radio holds them, so that its channels decode as the radio's.
    MemoryImage held = sent;
    // The inverted diff leads from the sent bytes back to the radio's. Bytes outside the
    // comparable ranges stay equal in both images and so cannot show up as changes.
    changes(*radioHolds, sent).inverted().applyTo(held);
    const auto workspaceOf = [&workspace](const MemoryImage &image) {
        auto holding = std::make_unique<Workspace>();
        // The language is set so that the differ's texts come out in the user's own.
        holding->setLanguage(workspace.state().language);
        holding->replaceImage(image, Workspace::Replacement::Clean);
        return holding;
    };
    // Both temporary workspaces live until this statement ends.
    const QList<ImageDiffer::Change> found
        = ImageDiffer::changes(*workspaceOf(held), *workspaceOf(sent));
    if (found.isEmpty())
        return {workspace.loadText(against == Against::JustRead ? TextId::PreviewNoChangesJustRead
                                                                : TextId::PreviewNoChanges),
            {}};
    Review review {workspace.loadText(against == Against::JustRead ? TextId::PreviewChangesJustRead
                                                                   : TextId::PreviewChanges),
        {}};
    for (const ImageDiffer::Change &change : found)
        review.lines.append(ImageDiffer::line(change));
    return review;
}

Review verifyReport(const Workspace &workspace, const ImageDiff &mismatches)
{
    if (mismatches.isEmpty())
        return {workspace.loadText(TextId::VerifyClean), {}};
    return {
        workspace.loadText(TextId::VerifyDifferences), ImageDiffer::names(workspace, mismatches)};
}

} // namespace WriteReview
