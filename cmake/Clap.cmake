# The CLAP headers, as the target `clap_headers`.

find_path(TORVEX_CLAP_INCLUDE_DIR clap/entry.h HINTS "${PROJECT_SOURCE_DIR}/.deps/include"
    NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "The folder that holds clap/entry.h; scripts/setup fetches one")

add_library(clap_headers INTERFACE)
target_include_directories(clap_headers SYSTEM INTERFACE "${TORVEX_CLAP_INCLUDE_DIR}")
