#pragma once

#include "processor/ParameterIds.h"
#include "vlm/UIKit/AttachedWidget.h"

/** The editor's controls and their places, in design units: pixels at a window scale of 1. The lettering on the
    background (art/editor) is drawn to these places, so move the two together.
*/
namespace layout
{
inline constexpr float canvasWidth = 1200.0f;
inline constexpr float canvasHeight = 369.0f;
inline constexpr float scopeHeight = 150.0f;

constexpr int toPixels (float units, float scale)
{
    return (int) (units * scale);
}

struct Box
{
    juce::Rectangle<int> at (float scale) const
    {
        const juce::Rectangle box (toPixels (x, scale), toPixels (y, scale), toPixels (width, scale),
                                   toPixels (height, scale));
        return isCentred ? box.translated (-box.getWidth() / 2, -box.getHeight() / 2) : box;
    }

    float x, y, width, height;
    bool isCentred = false; ///< Whether x and y are the centre, and not the top-left corner.
};

constexpr Box around (float centreX, float centreY, float width, float height)
{
    return { centreX, centreY, width, height, true };
}

inline constexpr Box engageButton = around (139, 175, 260, 260);
inline constexpr Box seedInput { 1060, 337, 100, 25 };
inline constexpr Box diceButton { 1165, 339, 15, 15 };
inline constexpr Box optionsMenu { 1093, 94, 61, 22 };

/** One of the kit's widgets, bound to a parameter. */
struct Control
{
    const char* id;
    vlm::UIKit::WidgetType type;
    Box box;
    int ledCount = 0;
    float popupOffset = 10.0f; ///< How far inside a slider's left edge its value bubble points.
    const char* tooltip = "";
};

constexpr Control knob (const char* id, float centreX, float centreY, int ledCount)
{
    return { id, vlm::UIKit::smallKnob, around (centreX, centreY, 105, 105), ledCount };
}

constexpr Control repeatKnob (const char* id, float place)
{
    return {
        .id = id, .type = vlm::UIKit::metalKnob, .box = around (622 + 55.5f * place, 258, 69, 69), .popupOffset = 5
    };
}

constexpr Control lever (const char* id, Box box, const char* tooltip)
{
    return { .id = id, .type = vlm::UIKit::horizontalSwitch, .box = box, .tooltip = tooltip };
}

// clang-format off
/** From the bottom of the stack to its top. */
inline constexpr std::array controls {
    Control { ids::mixAmount, vlm::UIKit::horizontalSlider, { 682, 123, 327, 40 } },
    lever (ids::tripletMode, around (137, 334, 48, 28), "Trigger slices at every 1/16 or 1/8T."),
    lever (ids::passThru, around (137, 60, 48, 28),
           "Block or pass through the incoming audio when the glitch is not engaged."),
    lever (ids::preserveBuffer, around (360, 60, 48, 28),
           "Preserve: keep the existing bar buffer for glitch playback.\n"
           "Rewrite: incoming audio rewrites the glitch playback buffer."),
    knob (ids::maxGlitchLength, 398, 259, 16),
    knob (ids::minGlitchLength, 273, 259, 16),
    knob (ids::randomChance, 327, 128, 21),
    knob (ids::reverseChance, 471, 128, 21),
    knob (ids::repeatChance, 524, 259, 21),
    Control { .id = ids::forceRepeat, .type = vlm::UIKit::pushButton, .box = around (1121, 178, 69, 69),
              .tooltip = "Force repeat to occur according to repeat probabilities." },
    repeatKnob (ids::repeat3Quarters, 0),
    repeatKnob (ids::repeatHalfBar, 1),
    repeatKnob (ids::repeat1Beat, 2),
    repeatKnob (ids::repeatThree16ths, 3),
    repeatKnob (ids::repeat8th, 4),
    repeatKnob (ids::repeat16th, 5),
    repeatKnob (ids::repeat32nd, 6),
    repeatKnob (ids::repeat64th, 7),
    repeatKnob (ids::repeat128th, 8),
    repeatKnob (ids::repeatUser, 9),
    Control { .id = ids::userLength, .type = vlm::UIKit::bigKnob, .box = around (620, 140, 100, 100),
              .ledCount = 21, .popupOffset = 18 },
    lever (ids::enableEnvelope, around (624, 346, 32, 20),
           "Add a volume envelope to the glitch playback to help alleviate pops and clicks."),
    lever (ids::envelopeLength, around (790, 346, 32, 20),
           "Choose between faster or slower attack/decay time for the glitch envelope."),
    lever (ids::deterministic, around (955, 346, 32, 20), "Reset the random number generator when starting playback."),
};
// clang-format on
} // namespace layout
