# MIPS32 release 2, big-endian, o32 ABI.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(EXIT13_TRIPLET mips-linux-gnu)
set(EXIT13_QEMU qemu-mips)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
