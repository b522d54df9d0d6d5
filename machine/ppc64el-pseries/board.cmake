# ppc64el-pseries's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a little-endian POWER9 pseries")
# Its kernel: make ARCH=powerpc CROSS_COMPILE=powerpc64le-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH powerpc)
set(BOARD_COMPILER powerpc64le-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-ppc64)
set(BOARD_PACKAGES qemu-system-ppc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
