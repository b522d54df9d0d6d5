# arm64eb-virt: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a big-endian 64-bit ARM virt board")
# Its kernel: make ARCH=arm64 CROSS_COMPILE=aarch64-linux-gnu- Image, the
# image that qemu boots. Debian's one arm64 compiler builds both byte
# orders: the kernel's CONFIG_CPU_BIG_ENDIAN gives it -mbig-endian.
set(BOARD_ARCH arm64)
set(BOARD_COMPILER aarch64-linux-gnu)
set(BOARD_IMAGE Image)
# qemu, and the Debian packages the board needs beyond the kernel's source.
# qemu-system-aarch64 runs either byte order: the kernel picks it.
set(BOARD_QEMU qemu-system-aarch64)
set(BOARD_PACKAGES qemu-system-arm)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyAMA0)
set(BOARD_CHANNEL /dev/hvc0)
set(BOARD_END poweroff)
