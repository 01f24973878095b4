/*
 * Redraws one bar of the capture buffer on a timer, reading the processor's state afresh for each
 * frame. The layers go from back to front: background, run with its repeat and heads, slice grid,
 * waveform. Horizontal positions are samples as a share of the bar's length, so the full width is
 * one bar. Fills and lines are clipped to the component, and a run that passes the bar's end
 * continues at the left.
 */
#include "editor/Scope.h"

namespace scopeColours
{
constexpr juce::uint32 background = 0xff222222;
constexpr juce::uint32 forwardRun = 0xff116611;
constexpr juce::uint32 backwardRun = 0xff666611;
constexpr juce::uint32 repeat = 0xffcc8822;
constexpr juce::uint32 recordHead = 0xffff0000;
constexpr juce::uint32 playHead = 0xffffffff;
constexpr juce::uint32 grid = 0xff555555;
constexpr juce::uint32 waveform = 0xffcccccc;
} // namespace scopeColours

Scope::Scope (TorvexAudioProcessor& processorToShow) : processor (processorToShow)
{
    constexpr int frameMilliseconds = 40;

    setOpaque (true); // Or every frame would repaint the editor behind it too.
    startTimer (frameMilliseconds);
}

void Scope::timerCallback()
{
    repaint();
}

void Scope::paint (juce::Graphics& g)
{
    const auto slices = processor.triplet_mode->get() ? 12 : 16;
    const auto sliceWidth = (float) ((double) getWidth() / slices);
    // Loaded once, so that one frame keeps to one bar length throughout.
    const auto samplesPerBar = processor.samplesPerBar.load();
    // The run and the waveform both calculate with this length, so NaN, infinity or less than one
    // sample leaves only background and grid.
    const auto hasBar = std::isfinite (samplesPerBar) && samplesPerBar >= 1.0;

    g.setColour (juce::Colour (scopeColours::background));
    g.fillRect (getLocalBounds()); // Unlike fillAll (colour), this allocates nothing.

    if (hasBar && processor.isRunning)
        paintRun (g, sliceWidth, samplesPerBar);

    g.setColour (juce::Colour (scopeColours::grid));

    for (int slice = 0; slice < slices; ++slice)
        drawVerticalLine (g, (float) slice * sliceWidth, 0.0f, (float) getHeight());

    if (hasBar && getWidth() > 0)
        paintWaveform (g, samplesPerBar);
}

void Scope::paintRun (juce::Graphics& g, float sliceWidth, double samplesPerBar) const
{
    // With 96000 samples to the bar and 800 pixels, sample 24000 lands at 200.
    const auto toPixels = [&] (int samples) { return (float) (samples / samplesPerBar * getWidth()); };
    const auto forward = processor.playForward.load();
    const auto runLeft = (float) processor.glitchStartSlice * sliceWidth;
    const auto runWidth = (float) processor.glitchSlices * sliceWidth;

    g.setColour (juce::Colour (forward ? scopeColours::forwardRun : scopeColours::backwardRun));
    fillWrapped (g, runLeft, runWidth);

    if (processor.repeatActive)
    {
        const auto repeatWidth = toPixels (processor.repeatLength);
        g.setColour (juce::Colour (scopeColours::repeat));
        // A backward run has its repeat at the right end, so the left edge is measured back from
        // there.
        fillWrapped (g, forward ? runLeft : runLeft + runWidth - repeatWidth, repeatWidth);
    }

    g.setColour (juce::Colour (scopeColours::recordHead));
    drawVerticalLine (g, toPixels (processor.writePosition), 0.0f, (float) getHeight());
    g.setColour (juce::Colour (scopeColours::playHead));
    drawVerticalLine (g, toPixels (processor.readPosition), 0.0f, (float) getHeight());
}

void Scope::paintWaveform (juce::Graphics& g, double samplesPerBar) const
{
    const auto topHeight = getHeight() / 2;
    const std::array heights { topHeight, getHeight() - topHeight };
    const std::array centres { heights[0] / 2, topHeight + heights[1] / 2 };
    const auto samplesPerColumn = samplesPerBar / getWidth();
    auto position = (double) processor.pdc->get();

    g.setColour (juce::Colour (scopeColours::waveform));

    for (int column = 0; column < getWidth(); ++column)
    {
        for (size_t channel = 0; channel < centres.size(); ++channel)
        {
            // A peak of 0.5 in a strip 60 high gives a reach of 15, so the line runs from 15 above
            // the centre to 30 below.
            const auto reach = readPeak ((int) channel, position, samplesPerColumn) * (float) heights[channel] * 0.5f;
            const auto centre = (float) centres[channel];

            // Twice as far down as up: that lopsided shape is the scope's look.
            drawVerticalLine (g, (float) column, centre - reach, centre + 2.0f * reach);
        }

        position += samplesPerColumn;

        // Subtracting, unlike a reset to 0, keeps the fraction, so the columns do not drift
        // against the bar.
        if (position >= samplesPerBar)
            position -= samplesPerBar;
    }
}

float Scope::readPeak (int channel, double firstSample, double numSamples) const
{
    constexpr double peakThatFillsTheStrip = 4.0;
    const auto& buffer = processor.captureBuffer;

    // Zero gives a line of no height, which is not drawn, so a mono buffer leaves the lower strip
    // empty.
    if (channel >= buffer.getNumChannels() || firstSample >= buffer.getNumSamples())
        return 0.0f;

    const auto start = (int) firstSample;
    // A column may reach past the buffer's end, but getMagnitude must not.
    const auto count = (int) std::min (numSamples, (double) (buffer.getNumSamples() - start));
    const auto peak = buffer.getMagnitude (channel, start, count);

    // std::min would hand a NaN on, so it is tested first.
    return std::isnan (peak) ? 0.0f : (float) std::min (peak, peakThatFillsTheStrip);
}

void Scope::fillWrapped (juce::Graphics& g, float left, float width) const
{
    const auto strip = getLocalBounds().toFloat();

    g.fillRect (strip.getIntersection (strip.withX (left).withWidth (width)));
    // A run at 700, 200 wide, in a strip of 800 leaves 100 to fill here. One that ends sooner
    // gives a width of zero or less, which fills nothing.
    g.fillRect (strip.getIntersection (strip.withWidth (left + width - strip.getWidth())));
}

void Scope::drawVerticalLine (juce::Graphics& g, float x, float top, float bottom) const
{
    // The pixels of Graphics::drawLine, without the path that it would allocate and stroke.
    const auto line = getLocalBounds().toFloat().getIntersection ({ x - 0.5f, top, 1.0f, bottom - top });

    if (! line.isEmpty())
        g.fillRect (line);
}
