# 32-bit ARM, EABI version 5, hard-float (ARMv7).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(EXIT13_TRIPLET arm-linux-gnueabihf)
set(EXIT13_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
