# alpha-clipper's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an Alpha Clipper")
# Its kernel: make ARCH=alpha CROSS_COMPILE=alpha-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH alpha)
set(BOARD_COMPILER alpha-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-alpha)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
