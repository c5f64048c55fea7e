/*
 * Drives one container through both decoders and compares the outcomes. checkContainer
 * decompresses the input and decodes it separately, puts accepted content through a compression
 * round trip, then tests whether the data-file verdict follows from the content and whether the
 * image survives a save and reopen. The helpers share nothing but their arguments, and the first
 * problem found is the one reported.
 */
#include "container_check.h"

#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"

namespace {

std::optional<QString> checkDecompressed(const QByteArray &data)
{
    if (data.size() > DataFileLongestPass)
        return u"decompressed past the data-file bound"_qs;
    const Result<QByteArray> again = compressData(data);
    // A 256th pass is the one refusal compression may give for data of a legal size.
    if (!again.ok())
        return again.error().contains(u"255"_qs)
            ? std::nullopt
            : std::optional(u"recompression failed: "_qs + again.error());
    // The new container may differ from the fuzzed one; only the content has to come back.
    const Result<QByteArray> back = decompressData(again.value());
    if (!back.ok() || back.value() != data)
        return u"recompressed data does not decompress to the same bytes"_qs;
    return std::nullopt;
}

std::optional<QString> checkDataFile(
    const Result<QByteArray> &content, const Result<MemoryImage, DataFileError> &decoded)
{
    // An image is due exactly when the content has the full length and the signature. The order of
    // the tests keeps value() from being read on a failed result.
    const bool expected = content.ok() && content.value().size() == DataFileContentSize
        && content.value().startsWith("SLQFEO");
    if (decoded.ok() != expected)
        return u"data-file decoder disagrees with the decompressor"_qs;
    if (!decoded.ok())
        return std::nullopt;
    if (decoded.value().toByteArray()
        != content.value().sliced(DataFileContentSize - MemoryImage::Size))
        return u"decoded image is not the content's image bytes"_qs;
    const Result<QByteArray> stored = encodeDataFile(decoded.value());
    if (!stored.ok())
        return u"decoded image cannot be saved"_qs;
    const Result<MemoryImage, DataFileError> reopened = decodeDataFile(stored.value());
    if (!reopened.ok() || !(reopened.value() == decoded.value()))
        return u"saved image does not open as the same image"_qs;
    return std::nullopt;
}

} // namespace

ContainerOutcome checkContainer(QByteArrayView container)
{
    ContainerOutcome outcome;
    const Result<QByteArray> content = decompressData(container, DataFileLongestPass);
    const Result<MemoryImage, DataFileError> decoded = decodeDataFile(container);
    outcome.decompressed = content.ok();
    outcome.dataFile = decoded.ok();
    // The inequality catches both mistakes: an empty input refused for another reason, and a
    // refused non-empty input called empty.
    if (!decoded.ok()
        && (decoded.error().kind == DataFileError::Kind::Empty) != container.isEmpty())
        outcome.problem = u"empty input not reported as empty"_qs;
    else if (content.ok())
        outcome.problem = checkDecompressed(content.value());
    if (!outcome.problem)
        outcome.problem = checkDataFile(content, decoded);
    return outcome;
}
