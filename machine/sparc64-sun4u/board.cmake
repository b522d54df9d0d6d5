# sparc64-sun4u's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a SPARC sun4u")
# Its kernel: make ARCH=sparc64 CROSS_COMPILE=sparc64-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH sparc64)
set(BOARD_COMPILER sparc64-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-sparc64)
set(BOARD_PACKAGES qemu-system-sparc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
