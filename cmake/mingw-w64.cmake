# Cross-building for Windows with Debian's MinGW-w64 compilers (the POSIX thread
# model); the including toolchain file sets PAARFIX_MINGW_TRIPLET first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${PAARFIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PAARFIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PAARFIX_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PAARFIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every program is linked statically: it runs with no DLL beside it, importing only
# the system's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")
# Unused functions and data are left out of the program.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
