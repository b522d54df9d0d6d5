# sparc64-sun4u: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a SPARC sun4u")
# Its kernel: make ARCH=sparc64 CROSS_COMPILE=sparc64-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH sparc64)
set(BOARD_COMPILER sparc64-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-sparc64)
set(BOARD_PACKAGES qemu-system-sparc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/vport0p1)
set(BOARD_END poweroff)
