# Compiler settings for the whole tree, and the target `torvex_settings` that our own code links.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Source files named *_linux.cpp or *_windows.cpp hold all that differs between the two.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" TORVEX_PLATFORM)

# Fused multiply-adds round differently, and a bounce must sound the same on every machine.
add_compile_options(-ffp-contract=off)

if(TORVEX_SANITIZE)
    add_compile_options(-fsanitize=${TORVEX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=${TORVEX_SANITIZE})
    add_compile_definitions(JUCE_FORCE_DEBUG=1 JUCE_DISABLE_JUCE_VERSION_PRINTING _GLIBCXX_ASSERTIONS)
endif()

add_library(torvex_settings INTERFACE)
target_include_directories(torvex_settings INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(torvex_settings INTERFACE TORVEX_VERSION="${PROJECT_VERSION}")
target_compile_options(torvex_settings INTERFACE -Wall -Wextra $<$<BOOL:${TORVEX_WERROR}>:-Werror>)
