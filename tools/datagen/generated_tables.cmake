# The world's tables compiled into a program: each script of tools/datagen/
# (the names not starting with "_") turns data/ into one C++ source in
# ${CMAKE_BINARY_DIR}/generated/, built plainly (no optimisation, no warnings).
# The projects built apart from the game (fuzz/, tools/compilers/) include this
# with ZV_ROOT set to the top of the tree; it sets ZV_GENERATED_SOURCES.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZV_GEN_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${ZV_GEN_DIR})
file(GLOB_RECURSE ZV_DATA_FILES CONFIGURE_DEPENDS ${ZV_ROOT}/data/*)
file(GLOB ZV_DATAGEN_HELPERS CONFIGURE_DEPENDS ${ZV_ROOT}/tools/datagen/_*.py
     ${ZV_ROOT}/tools/datagen/*.txt ${ZV_ROOT}/tools/gen_players_blocked.txt)
file(GLOB ZV_DATAGEN_SCRIPTS CONFIGURE_DEPENDS ${ZV_ROOT}/tools/datagen/*.py)
list(FILTER ZV_DATAGEN_SCRIPTS EXCLUDE REGEX "/_[^/]*\\.py$")
set(ZV_GENERATED_SOURCES)
foreach(script ${ZV_DATAGEN_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  set(out ${ZV_GEN_DIR}/${name}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${script} ${ZV_ROOT}/data ${out}
    DEPENDS ${script} ${ZV_DATAGEN_HELPERS} ${ZV_DATA_FILES} VERBATIM)
  list(APPEND ZV_GENERATED_SOURCES ${out})
endforeach()
set_source_files_properties(${ZV_GENERATED_SOURCES} PROPERTIES COMPILE_OPTIONS "-O0;-w")
