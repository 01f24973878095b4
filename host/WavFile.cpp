/*
 * Converts between sound files, whose samples are interleaved, and clips, which hold one vector
 * per channel. Writing goes to a temporary file that is renamed over the target only once it is
 * complete.
 */
#include "host/WavFile.h"

#include "host/Error.h"

#include <sndfile.hh>

#include <random>

namespace host
{
namespace
{
/** The library's description of what went wrong, or nothing. */
std::string tryToWrite (const std::filesystem::path& file, const Clip& clip)
{
    std::vector<float> interleaved;

    for (std::size_t frame = 0; frame < clip.length(); ++frame)
        for (const auto& channel : clip.channels)
            interleaved.push_back (channel[frame]);

    SndfileHandle wav (file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, int (clip.channels.size()),
                       int (clip.sampleRate));
    const auto size = std::ssize (interleaved);
    // A short write counts as a failure too. The handle closes the file on return, before the
    // caller renames it.
    return wav.error() == 0 && wav.write (interleaved.data(), size) == size ? "" : wav.strError();
}
} // namespace

Clip readWav (const std::filesystem::path& file)
{
    SndfileHandle wav (file.string());

    if (wav.error() != 0)
        throw Error ("cannot read " + file.string() + ": " + wav.strError());

    if (wav.channels() > 2)
        throw Error (file.string() + " has more than two channels");

    Clip clip { double (wav.samplerate()), Audio<float> (std::size_t (wav.channels())) };
    std::vector<float> chunk (4096 * clip.channels.size());

    // The chunk holds whole frames, so each read starts at the first channel again; in stereo,
    // even samples go left and odd ones right. A count of zero ends the loop.
    while (const auto count = wav.read (chunk.data(), std::ssize (chunk)))
        for (std::size_t i = 0; i < std::size_t (count); ++i)
            clip.channels[i % clip.channels.size()].push_back (chunk[i]);

    return clip;
}

void writeWav (const std::filesystem::path& file, const Clip& clip)
{
    // The rename would otherwise put a regular file in the place of a device or pipe.
    if (exists (file) && ! is_regular_file (file))
        throw Error ("cannot write " + file.string() + ": it is not a file");

    // Lies in the target's folder, as a rename cannot cross file systems; the random number keeps
    // it apart from other files.
    const auto partial = file.string() + '.' + std::to_string (std::random_device {}()) + ".partial";

    auto problem = tryToWrite (partial, clip);
    std::error_code error;

    if (problem.empty())
    {
        std::filesystem::rename (partial, file, error);

        if (! error)
            return;

        problem = error.message();
    }

    // Reuses the error code so that a failed removal does not hide the actual problem.
    std::filesystem::remove (partial, error);
    throw Error ("cannot write " + file.string() + ": " + problem);
}
} // namespace host
