# m68k-virt: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "an m68k virt board")
# Its kernel: make ARCH=m68k CROSS_COMPILE=m68k-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH m68k)
set(BOARD_COMPILER m68k-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-m68k)
set(BOARD_PACKAGES qemu-system-misc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyGF0)
set(BOARD_CHANNEL /dev/vport0p1)
set(BOARD_END reboot)
