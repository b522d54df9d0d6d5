# m68k-virt's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an m68k virt board")
# Its kernel: make ARCH=m68k CROSS_COMPILE=m68k-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH m68k)
set(BOARD_COMPILER m68k-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-m68k)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
