# ppc64el-pseries: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a little-endian POWER9 pseries")
# Its kernel: make ARCH=powerpc CROSS_COMPILE=powerpc64le-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH powerpc)
set(BOARD_COMPILER powerpc64le-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-ppc64)
set(BOARD_PACKAGES qemu-system-ppc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE hvc0)
set(BOARD_CHANNEL /dev/hvc1)
set(BOARD_END poweroff)
