#pragma once

#include "host/Audio.h"

#include <filesystem>

namespace host
{
/** Reads a mono or stereo file. Throws an Error when it cannot. */
Clip readWav (const std::filesystem::path& file);

/** Writes 32-bit floats. Throws an Error when it cannot, and an existing file is then left as it was. */
void writeWav (const std::filesystem::path& file, const Clip& clip);
} // namespace host
