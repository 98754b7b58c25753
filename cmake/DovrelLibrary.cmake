# dovrel_library(<target> <folder> <dependencies>...)
# One static library per source folder; its sources are the folder's .cpp, .h and .qrc files.
function(dovrel_library target folder)
    file(GLOB sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h
        ${PROJECT_SOURCE_DIR}/${folder}/*.qrc)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/${folder})
    target_link_libraries(${target} PUBLIC dovrel_settings ${ARGN})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()
