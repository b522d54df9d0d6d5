# sh4eb-r2d: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "an SH-4 R2D board, big-endian")
# Its kernel: make ARCH=sh CROSS_COMPILE=sh4-linux-gnu- zImage, the image
# that qemu boots; the configuration's CPU_BIG_ENDIAN gives the compiler -mb
# and the linker -EB.
set(BOARD_ARCH sh)
set(BOARD_COMPILER sh4-linux-gnu)
set(BOARD_IMAGE zImage)
# qemu's big-endian build of the same board, and the Debian packages the
# board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-sh4eb)
set(BOARD_PACKAGES qemu-system-misc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttySC1)
set(BOARD_END poweroff)
