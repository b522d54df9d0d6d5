# 32-bit x86 (i686).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(EXIT13_TRIPLET i686-linux-gnu)
set(EXIT13_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
