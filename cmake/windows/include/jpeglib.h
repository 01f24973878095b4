#pragma once

// JUCE includes this header inside a namespace, and expects to find `boolean` there. The library
// leaves the type out once the Windows headers have declared it globally.
typedef unsigned char boolean;

#include_next <jpeglib.h>
