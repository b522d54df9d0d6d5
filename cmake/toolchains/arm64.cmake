# 64-bit ARM (AArch64).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(EXIT13_TRIPLET aarch64-linux-gnu)
set(EXIT13_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
