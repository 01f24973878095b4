# torvex_embed(<target> NAMESPACE <namespace> HEADER <name.h> FILES <file>...)
#
# Makes a static library that holds the files' bytes. Its header declares one std::string_view for each
# file, named after it: "led-on.png" becomes <namespace>::led_on_png.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${input}" bytes HEX)
    file(SIZE "${input}" size)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    file(WRITE "${output}"
        "#include \"${header}\"\n\nconstinit const std::string_view ${symbol} { \"${bytes}\", ${size} };\n")
    return()
endif()

function(torvex_embed target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAMESPACE;HEADER" "FILES")
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(declarations "")
    set(sources "")

    foreach(file IN LISTS arg_FILES)
        get_filename_component(input "${file}" ABSOLUTE)
        get_filename_component(name "${file}" NAME)
        string(MAKE_C_IDENTIFIER "${name}" name)
        string(APPEND declarations "extern const std::string_view ${name};\n")
        list(APPEND sources "${folder}/${name}.cpp")

        add_custom_command(OUTPUT "${folder}/${name}.cpp"
            COMMAND "${CMAKE_COMMAND}" "-Dinput=${input}" "-Doutput=${folder}/${name}.cpp" "-Dheader=${arg_HEADER}"
                "-Dsymbol=${arg_NAMESPACE}::${name}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
            DEPENDS "${input}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
            COMMENT "Embedding ${name}"
            VERBATIM)
    endforeach()

    file(CONFIGURE OUTPUT "${folder}/${arg_HEADER}" @ONLY
        CONTENT "#pragma once\n\n#include <string_view>\n\nnamespace ${arg_NAMESPACE}\n{\n${declarations}}\n")

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${folder}")
endfunction()
