# The libraries of packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)

# Imports pkg-config modules as Deps::<name> without their macro flags, which would void the precompiled header.
function(import_modules name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(Deps::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(Deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

import_modules(fmt fmt)
import_modules(plist libplist-2.0)
import_modules(crypto libcrypto)
import_modules(secret libsecret-1)
import_modules(curl libcurl)
import_modules(sdl sdl2 SDL2_image SDL2_mixer)
import_modules(gles glesv2)
import_modules(pango pangocairo fontconfig)
import_modules(httplib cpp-httplib)
find_library(LAME_LIBRARY mp3lame REQUIRED)
