# 64-bit RISC-V, lp64d ABI.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(EXIT13_TRIPLET riscv64-linux-gnu)
set(EXIT13_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
