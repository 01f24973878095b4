# Compiles JUCE once, into the static library `juce_framework` that every other target links.
#
# Debian's JUCEConfig.cmake holds absolute paths and needs a juceaide built for a newer libc,
# so only JUCE's module support is used.

set(TORVEX_JUCE_DIR "${PROJECT_SOURCE_DIR}/.deps/juce" CACHE PATH "A JUCE checkout, or a prefix that JUCE is installed in")

file(GLOB juce_module_support
    "${TORVEX_JUCE_DIR}/extras/Build/CMake/JUCEModuleSupport.cmake"
    "${TORVEX_JUCE_DIR}/lib*/cmake/JUCE-*/JUCEModuleSupport.cmake"
    "${TORVEX_JUCE_DIR}/lib/*/cmake/JUCE-*/JUCEModuleSupport.cmake")
file(GLOB juce_core_module
    "${TORVEX_JUCE_DIR}/modules/juce_core"
    "${TORVEX_JUCE_DIR}/share/juce/modules/juce_core"
    "${TORVEX_JUCE_DIR}/include/JUCE-*/modules/juce_core")

if(NOT juce_module_support OR NOT juce_core_module)
    message(FATAL_ERROR "No JUCE in ${TORVEX_JUCE_DIR}. Run scripts/setup, or set TORVEX_JUCE_DIR.")
endif()

list(GET juce_module_support 0 juce_module_support)
list(GET juce_core_module 0 juce_core_module)
get_filename_component(JUCE_CMAKE_UTILS_DIR "${juce_module_support}" DIRECTORY)
get_filename_component(juce_modules_dir "${juce_core_module}" DIRECTORY)

file(STRINGS "${juce_core_module}/juce_core.h" juce_version REGEX "^ *version:")
string(REGEX MATCH "[0-9.]+" juce_version "${juce_version}")
message(STATUS "Using JUCE ${juce_version} from ${TORVEX_JUCE_DIR}")

include("${juce_module_support}")

set(juce_modules juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_processors)

foreach(module IN LISTS juce_modules)
    juce_add_module("${juce_modules_dir}/${module}")
endforeach()

find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)

add_library(juce_framework STATIC)
target_link_libraries(juce_framework PRIVATE ${juce_modules} PNG::PNG JPEG::JPEG ZLIB::ZLIB)
target_compile_options(juce_framework PRIVATE -w)
target_compile_definitions(juce_framework
    PUBLIC
        JUCE_STANDALONE_APPLICATION=0
        JUCE_USE_CURL=0
        JUCE_WEB_BROWSER=0
        JUCE_MODAL_LOOPS_PERMITTED=0
    INTERFACE
        $<TARGET_PROPERTY:juce_framework,COMPILE_DEFINITIONS>)
target_include_directories(juce_framework SYSTEM INTERFACE "${juce_modules_dir}")

# JUCE 7 covers a corner of the editor with its logo. It allows turning that off under the GPL v3,
# which is the licence of Debian's copy, or under a paid licence.
if(juce_version VERSION_LESS 8)
    target_compile_definitions(juce_framework PRIVATE JUCE_DISPLAY_SPLASH_SCREEN=0)
endif()

if(MINGW)
    target_include_directories(juce_framework PRIVATE "${CMAKE_CURRENT_LIST_DIR}/windows/include")
endif()
