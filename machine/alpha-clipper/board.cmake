# alpha-clipper: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "an Alpha Clipper")
# Its kernel: make ARCH=alpha CROSS_COMPILE=alpha-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH alpha)
set(BOARD_COMPILER alpha-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-alpha)
set(BOARD_PACKAGES qemu-system-misc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttyS1)
set(BOARD_END reboot)
