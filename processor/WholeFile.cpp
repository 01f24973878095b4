#include "processor/WholeFile.h"

bool writeWholeFile (const juce::File& file, const juce::String& text)
{
    if (file.getFullPathName().isEmpty() || file.isDirectory())
        return false;

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (stream.failedToOpen())
            return false;

        stream << text;
        stream.flush();

        if (stream.getStatus().failed())
            return false;
    }

    // JUCE's stream misses a write that a full disk cut short, so the size is checked before the old file goes.
    return temporary.getFile().getSize() == juce::int64 (text.getNumBytesAsUTF8())
        && temporary.overwriteTargetFileWithTemporary();
}
