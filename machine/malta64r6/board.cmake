# malta64r6's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a big-endian MIPS64r6 Malta")
# Its kernel: make ARCH=mips CROSS_COMPILE=mipsisa64r6-linux-gnuabi64- vmlinux, the image that qemu boots.
set(BOARD_ARCH mips)
set(BOARD_COMPILER mipsisa64r6-linux-gnuabi64)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-mips64)
set(BOARD_PACKAGES qemu-system-mips)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
