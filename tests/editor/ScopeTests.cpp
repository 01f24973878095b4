/*
 * Checks the picture that the scope paints from the processor's state: coloured slices, the two
 * heads, the grid and the captured waveform. ScopeTest needs no editor. It writes the processor's
 * fields directly, takes a snapshot of the component and looks at its pixels, with sizes chosen so
 * that positions are easy to work out. The last test uses the whole editor instead, to check the
 * scope's place among the other controls.
 */
#include "tests/editor/EditorTest.h"

namespace
{
/** A scope of 480 by 100 pixels on a bar of 4800 samples: a slice is 30 pixels, and a column 10 samples. */
struct ScopeTest : gui::Test
{
    ScopeTest()
    {
        processor.captureBuffer.setSize (2, 4800);
        // setSize() does not promise silence, and leftover values would be drawn as a waveform.
        processor.captureBuffer.clear();
        processor.samplesPerBar = 4800.0;
        scope.setSize (480, 100);
    }

    /** The colour in the middle of each slice: forward, backward, repeat, or "." for none. */
    std::string slices()
    {
        const std::map<juce::uint32, char> letters {
            { 0xff116611, 'f' }, { 0xff666611, 'b' }, { 0xffcc8822, 'r' }, { 0xff222222, '.' }
        };
        const auto picture = gui::snapshot (scope);
        std::string result;

        // The middle of a slice keeps clear of the grid lines at its edges. A colour that is not
        // in the map makes at() throw.
        for (int x = 15; x < picture.getWidth(); x += 30)
            result += letters.at (picture.getPixelAt (x, 0).getARGB());

        return result;
    }

    juce::Rectangle<int> waveformBounds()
    {
        // The slices, the grid and the red head have less blue than this. The white head has more,
        // so it must not be showing.
        return gui::boundsOf (gui::snapshot (scope), [] (juce::Colour colour) { return colour.getBlue() > 0x70; });
    }

    TorvexAudioProcessor processor;
    Scope scope { processor };
};

TEST_F (ScopeTest, TheRunAndItsRepeatWrapRoundTheRightEdge)
{
    // Five slices from 14 on are 14, 15, 0, 1 and 2. A slice is 4800 / 16 = 300 samples, so the
    // repeat covers one of them.
    processor.glitchStartSlice = 14;
    processor.glitchSlices = 5;
    processor.repeatLength = 300;
    EXPECT_EQ (slices(), "................") << "not running";

    processor.isRunning = true;
    EXPECT_EQ (slices(), "fff...........ff");

    processor.repeatActive = true;
    EXPECT_EQ (slices(), "fff...........rf");

    processor.playForward = false;
    // 1200 samples are four slices. Backward, the repeat lies at the end of the run, leaving slice
    // 14 as the only "b"; forward, it lay at the start.
    processor.repeatLength = 1200;
    EXPECT_EQ (slices(), "rrr...........br");
}

TEST_F (ScopeTest, TheHeadsAndTheGridAreLinesOfOnePixel)
{
    processor.isRunning = true;
    // At 10 samples a pixel, the heads stand at 100.5 and 333.3.
    processor.writePosition = 1005;
    processor.readPosition = 3333;

    for (const auto divisions : { 16, 12 })
    {
        *processor.triplet_mode = divisions == 12;

        // Painted with the same kind of lines, not listed as pixels, since a line at 333.3 is
        // spread over two columns. The grid comes last and so lies over the heads.
        const auto expected = gui::render (480, 100,
                                           [&] (juce::Graphics& g)
                                           {
                                               const auto line = [&] (float x, juce::uint32 colour)
                                               {
                                                   g.setColour (juce::Colour (colour));
                                                   g.drawLine (x, 0.0f, x, 100.0f);
                                               };

                                               g.fillAll (juce::Colour (0xff222222));
                                               line (100.5f, 0xffff0000);
                                               line (333.3f, 0xffffffff);

                                               for (int x = 0; x < 480; x += 480 / divisions)
                                                   line ((float) x, 0xff555555);
                                           });

        EXPECT_LE (gui::difference (gui::snapshot (scope), expected), 4) << divisions;
    }
}

TEST_F (ScopeTest, APeakReachesTwiceAsFarDownAsUpAndMovesWithTheOffset)
{
    // A line at x covers half of the pixel on either side.
    processor.captureBuffer.setSample (0, 1009, -1.0);
    // Sample 1009 is the last of column 100, so the line covers pixels 99 and 100. The first
    // channel's axis is at 25, from which a full peak goes 25 up and 50 down: 0 to 75.
    EXPECT_EQ (waveformBounds(), juce::Rectangle (99, 0, 2, 75));

    *processor.pdc = 500;
    EXPECT_EQ (waveformBounds(), juce::Rectangle (49, 0, 2, 75));

    *processor.pdc = 1800;
    processor.captureBuffer.setSample (0, 1009, 0.0);
    processor.captureBuffer.setSample (1, 1009, 0.4);
    // 1009 - 1800 + 4800 = 4009 wraps round to column 400. The second channel's axis is at 75, so
    // 0.4 goes 10 up and 20 down, from 65 to 95.
    EXPECT_EQ (waveformBounds(), juce::Rectangle (399, 65, 2, 30));
}

TEST_F (ScopeTest, WildSamplesSpoilOnlyTheirOwnColumn)
{
    for (const auto sample : { std::nan (""), HUGE_VAL, -HUGE_VAL, 1e300, 1e30 })
    {
        // Exactly the ten samples of column 100. Huge values are clipped to the full height, and a
        // NaN draws nothing.
        std::fill_n (processor.captureBuffer.getWritePointer (1, 1000), 10, sample);
        EXPECT_EQ (waveformBounds(), std::isnan (sample) ? juce::Rectangle<int>() : juce::Rectangle (99, 0, 2, 100))
            << sample;
    }
}

// The sanitizers, and JUCE's assertions in their build, are the sharper judge of this one.
TEST_F (ScopeTest, NothingBeyondTheCaptureBufferIsRead)
{
    constexpr int ringSize = 4800;
    // Silence for the length of the ring and full level behind it, so a read past the end would
    // show as a peak.
    std::vector<double> loudBeyondTheRing (100000, 1.0);
    std::fill_n (loudBeyondTheRing.begin(), ringSize, 0.0);
    const std::array channels { loudBeyondTheRing.data(), loudBeyondTheRing.data() };

    for (const auto isPrepared : { false, true })
    {
        // A buffer made from channel pointers refers to their memory, so the loud samples really
        // do follow its end. Unprepared, it has no channels at all.
        processor.captureBuffer =
            isPrepared ? juce::AudioBuffer<double> (channels.data(), 2, ringSize) : juce::AudioBuffer<double>();

        for (const auto bar : { 100.0, 4800.0, 9000.0, 1e300, 0.0, -1.0, HUGE_VAL, std::nan ("") })
        {
            for (const auto offset : { 0, 4799, 50000 })
            {
                processor.samplesPerBar = bar;
                *processor.pdc = offset;
                EXPECT_TRUE (waveformBounds().isEmpty()) << bar << " samples from " << offset;
            }
        }
    }
}

TEST_F (EditorTest, TheScopeIsOpaqueAndLiesOverNoOtherControl)
{
    const auto& scope = part<Scope>();
    EXPECT_TRUE (scope.isOpaque());

    for (const auto scale : { 0.5f, 0.666f, 1.0f })
    {
        editor->setScale (scale);

        // An opaque component hides what lies under it, so a visible control that overlapped it
        // would be partly lost. Hidden children may overlap.
        for (const auto* child : editor->getChildren())
            EXPECT_FALSE (child != &scope && child->isVisible() && child->getBounds().intersects (scope.getBounds()));
    }
}
} // namespace
