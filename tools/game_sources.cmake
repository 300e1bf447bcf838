# The game's source folders, in one place for the game's build (CMakeLists.txt)
# and the projects built apart from it (fuzz/, tools/compilers/). Each sets
# ZV_ROOT to the top of the tree before including this.
#
# ZV_SOURCE_DIRS: every folder of the game's library.
# ZV_LOGIC_DIRS: the world, the competitions, the career, the clubs, the
#   matches and the editors: the game without its shell (app/), its drawing
#   (render/), its sound (audio/) and the platform layer (platform/).
set(ZV_SOURCE_DIRS app platform world competition match render audio career club editor)
set(ZV_LOGIC_DIRS world competition career club match editor)

# zv_dir_sources(<out-var> <dir>...): the C and C++ sources under each folder,
# its subfolders included.
function(zv_dir_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${ZV_ROOT}/${dir}/*.cpp ${ZV_ROOT}/${dir}/*.c)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
