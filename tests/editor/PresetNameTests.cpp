/*
 * Checks how random draws become a two-word preset name and how a name becomes a proposed file.
 * The first test hands makePresetName() scripted draws, which pins the words as well as the number
 * and limits of the draws. The other two use real chance and a sandbox folder.
 */
#include "editor/PresetFiles.h"
#include "editor/PresetNames.h"
#include "editor/PresetWords.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Sandbox.h"

namespace
{
TEST (PresetNames, TheDrawsDecideTheWordsAndTheirEndings)
{
    struct Case
    {
        std::string_view adjective;
        int nounIndex;
        std::vector<float> chances;
        const char* name;
    };

    // The first chance turns "-ing" into a past form above roughly two thirds, where the adjective
    // has one. The second picks the noun list: 0.31 leads to the 183 nouns that take a third draw
    // for the plural, 0.3 to the 61 that do not.
    const Case cases[] {
        { "smiling", 0, { 0.666f, 0.31f, 0.7f }, "Smiling Actor" },
        { "smiling", 182, { 0.667f, 0.31f, 0.71f }, "Smiled Zoos" },
        { "breaking", 0, { 0.9f, 0.3f }, "Broke Algebra" },
        { "outstanding", 60, { 0.9f, 0.0f }, "Outstanding Twist" },
        { "old-fashioned", 3, { 0.9f, 0.1f }, "Old-fashioned Batteries" },
    };

    for (const auto& [adjective, nounIndex, chances, name] : cases)
    {
        const std::array indices { (int) (std::ranges::find (adjectiveWords, adjective) - adjectiveWords.begin()),
                                   nounIndex };
        std::vector<int> limits;
        size_t chancesDrawn = 0;

        const auto nextInt = [&] (int limit)
        {
            limits.push_back (limit);
            return indices.at (limits.size() - 1);
        };

        // at() throws when more is drawn than scripted, and the checks below catch fewer draws.
        EXPECT_EQ (makePresetName (nextInt, [&] { return chances.at (chancesDrawn++); }), name);
        EXPECT_THAT (limits, testing::ElementsAre (231, chances.size() == 3 ? 183 : 61));
        EXPECT_EQ (chancesDrawn, chances.size());
    }
}

TEST (PresetNames, RandomNamesVary)
{
    std::set<juce::String> names;

    for (int i = 0; i < 50; ++i)
        names.insert (randomPresetName());

    EXPECT_GT (names.size(), 40u);
}

TEST (PresetNames, TheProposedFileStaysInsideTheFolder)
{
    const juce::File folder (sandbox::scratchFolder().string());

    // As paths, these would mean a home folder, the folder itself or its parent.
    for (const auto* name : { "", "~", "~root", "~..", ".", ".." })
        EXPECT_EQ (proposePresetFile (folder, name).getParentDirectory().getFullPathName(), folder.getFullPathName())
            << name;

    for (const auto* name : { "Big.Drop", "..and so on", "Up ~ down" })
        EXPECT_EQ (proposePresetFile (folder, name).getFileName(), name);
}
} // namespace
