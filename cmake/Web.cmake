# The browser build. Its libraries were built for the browser by scripts/web into one prefix;
# their own CMake package files do not work under the browser toolchain, so each is named here
# by path under the targets the desktop build gets from find_package.
set(TW_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries built for the browser")
set(TW_WEB_SOUNDS "" CACHE PATH
  "The browser's own copies: sounds/ (made by the desktop build, the theme compressed) and data/sounds.json")
if(NOT TW_WEB_PREFIX OR NOT TW_WEB_SOUNDS)
  message(FATAL_ERROR "The browser build is made by scripts/web (TW_WEB_PREFIX and TW_WEB_SOUNDS)")
endif()

function(tw_web_library target)
  cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  set(files "")
  foreach(f IN LISTS ARG_FILES)
    list(APPEND files "${TW_WEB_PREFIX}/lib/${f}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TW_WEB_PREFIX}/include;${TW_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${files};${ARG_DEPENDS}")
endfunction()

tw_web_library(SDL2::SDL2 FILES libSDL2.a)
tw_web_library(SDL2_image::SDL2_image FILES libSDL2_image.a DEPENDS SDL2::SDL2)
tw_web_library(SDL2_ttf::SDL2_ttf FILES libSDL2_ttf.a libharfbuzz.a libfreetype.a DEPENDS SDL2::SDL2)
tw_web_library(SDL2_mixer::SDL2_mixer FILES libSDL2_mixer.a DEPENDS SDL2::SDL2)
tw_web_library(SQLite::SQLite3 FILES libsqlite3.a)
tw_web_library(fmt::fmt FILES libfmt.a)
tw_web_library(nlohmann_json::nlohmann_json)

# The same exceptions the desktop build has: a content error is caught and reported at start.
add_compile_options(-fexceptions -sUSE_SDL=0)
# The coroutine shim in platform/Compat.h is what this toolchain offers; its notice is known.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Called from the page after the game target exists.
function(tw_web_finish target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -sMODULARIZE=0 -sENVIRONMENT=web
    -lidbfs.js
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/WebLibrary.js"
    "-sEXPORTED_FUNCTIONS=_main"
    "-sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,ccall,cwrap"
    "SHELL:--exclude-file ${ASSET_DIR}/data/sounds.json"
    "SHELL:--preload-file ${ASSET_DIR}@/content"
    "SHELL:--preload-file ${TW_WEB_SOUNDS}/sounds@/content/sounds"
    "SHELL:--preload-file ${TW_WEB_SOUNDS}/data/sounds.json@/content/data/sounds.json")
endfunction()
