# MIPS32 release 2, little-endian, o32 ABI.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(EXIT13_TRIPLET mipsel-linux-gnu)
set(EXIT13_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
