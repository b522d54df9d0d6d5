# malta64el: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a little-endian MIPS64r2 Malta")
# Its kernel: make ARCH=mips CROSS_COMPILE=mips64el-linux-gnuabi64- vmlinux, the image that qemu boots.
set(BOARD_ARCH mips)
set(BOARD_COMPILER mips64el-linux-gnuabi64)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-mips64el)
set(BOARD_PACKAGES qemu-system-mips)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttyS1)
set(BOARD_END reboot)
