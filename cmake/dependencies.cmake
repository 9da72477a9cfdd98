# The libraries, all from the Debian packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Gltf REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET glesv2 freetype2 openal nettle libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
find_package(GTest REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(MAIN_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
