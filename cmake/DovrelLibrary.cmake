# dovrel_library(<target> INCLUDE_ROOT <folder> SOURCES <files>... DEPENDS <targets>...)
# One static library per source folder, built from the files that folder's CMakeLists.txt lists.
# Its headers are included with their folder below INCLUDE_ROOT ("core/IniFile.h", "app/main.h").
function(dovrel_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INCLUDE_ROOT" "SOURCES;DEPENDS")
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${arg_INCLUDE_ROOT})
    target_link_libraries(${target} PUBLIC dovrel_settings ${arg_DEPENDS})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
