# sh4-r2d's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an SH-4 R2D board")
# Its kernel: make ARCH=sh CROSS_COMPILE=sh4-linux-gnu- zImage, the image that qemu boots.
set(BOARD_ARCH sh)
set(BOARD_COMPILER sh4-linux-gnu)
set(BOARD_IMAGE zImage)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-sh4)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
