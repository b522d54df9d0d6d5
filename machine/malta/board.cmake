# malta: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a Malta board")
# Its kernel: make ARCH=mips CROSS_COMPILE=mips-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH mips)
set(BOARD_COMPILER mips-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-mips)
set(BOARD_PACKAGES qemu-system-mips)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttyS1)
set(BOARD_END reboot)
