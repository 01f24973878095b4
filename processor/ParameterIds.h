/*
 * Gives each parameter id one constant, so that code can share the spelling instead of repeating
 * it. The constants are plain C strings: == between two of them compares addresses, so an id has
 * to be compared as text.
 */
#pragma once

/** The parameters' ids. Saved projects, presets and the hosts' automation are keyed by them: never change one. */
namespace ids
{
inline constexpr auto engage = "engage";
inline constexpr auto tripletMode = "triplet_mode";
inline constexpr auto passThru = "pass_thru";
inline constexpr auto preserveBuffer = "preserve_buffer";
inline constexpr auto minGlitchLength = "min_glitch_length";
inline constexpr auto maxGlitchLength = "max_glitch_length";
inline constexpr auto forceRepeat = "force_repeat";
inline constexpr auto reverseChance = "reverse_chance";
inline constexpr auto randomChance = "random_chance";
inline constexpr auto repeatChance = "repeat_chance";
inline constexpr auto repeat3Quarters = "repeat_3quarters";
// The capital B belongs to the id, as ids are matched with their case.
inline constexpr auto repeatHalfBar = "repeat_halfBar";
inline constexpr auto repeat1Beat = "repeat_1beat";
inline constexpr auto repeatThree16ths = "repeat_three16ths";
inline constexpr auto repeat8th = "repeat_8th";
inline constexpr auto repeat16th = "repeat_16th";
inline constexpr auto repeat32nd = "repeat_32nd";
inline constexpr auto repeat64th = "repeat_64th";
inline constexpr auto repeat128th = "repeat_128th";
inline constexpr auto repeatUser = "repeat_user";
inline constexpr auto userLength = "user_length";
inline constexpr auto enableEnvelope = "enable_envelope";
// GlitchRun reads the parameter of this name as a choice between fade-outs of 1000 and 500
// samples.
inline constexpr auto envelopeLength = "envelope_length";
inline constexpr auto mixAmount = "mix_amount";
inline constexpr auto pdc = "pdc";
inline constexpr auto deterministic = "deterministic";
// GlitchRun seeds its draws from the parameter of this name only in deterministic mode.
inline constexpr auto randomSeed = "random_seed";
} // namespace ids
