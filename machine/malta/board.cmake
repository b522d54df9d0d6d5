# malta's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a Malta board")
# Its kernel: make ARCH=mips CROSS_COMPILE=mips-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH mips)
set(BOARD_COMPILER mips-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-mips)
set(BOARD_PACKAGES qemu-system-mips)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
