# riscv64-virt's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a RISC-V virt board")
# Its kernel: make ARCH=riscv CROSS_COMPILE=riscv64-linux-gnu- Image, the image that qemu boots.
set(BOARD_ARCH riscv)
set(BOARD_COMPILER riscv64-linux-gnu)
set(BOARD_IMAGE Image)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-riscv64)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
