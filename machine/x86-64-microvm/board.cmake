# x86-64-microvm: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "an x86-64 microvm")
# Its kernel: make ARCH=x86 CROSS_COMPILE=x86_64-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH x86)
set(BOARD_COMPILER x86_64-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-x86_64)
set(BOARD_PACKAGES qemu-system-x86)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttyS1)
set(BOARD_END reboot)
