#pragma once

#include <array>

/** The result ids of the options menu. The items that the editor adds carry actions instead. */
namespace menuIds
{
enum : int
{
    smallSize = 1,
    mediumSize,
    largeSize,
    saveSizeAsDefault,
    about,
    loadPreset,
    savePreset,
    firstFactoryPreset = 1000,
    firstUserPreset = 1000000
};

struct Size
{
    int id;
    const char* name;
    float scale;
};

inline constexpr std::array sizes {
    Size { smallSize, "Small", 0.5f },
    Size { mediumSize, "Medium", 0.666f },
    Size { largeSize, "Large", 1.0f },
};

/** The bank of the user's presets. The factory categories count from 0. */
inline constexpr int userBank = -1;
inline constexpr int presetsPerBank = 1000;

struct Preset
{
    int bank, index;
};

constexpr int fromPreset (Preset preset)
{
    return (preset.bank == userBank ? firstUserPreset : firstFactoryPreset + preset.bank * presetsPerBank)
         + preset.index;
}

/** For ids from firstFactoryPreset up. */
constexpr Preset toPreset (int id)
{
    if (id >= firstUserPreset)
        return { userBank, id - firstUserPreset };

    return { (id - firstFactoryPreset) / presetsPerBank, (id - firstFactoryPreset) % presetsPerBank };
}
} // namespace menuIds
