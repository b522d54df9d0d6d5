# hppa-b160l's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a PA-RISC B160L")
# Its kernel: make ARCH=parisc CROSS_COMPILE=hppa-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH parisc)
set(BOARD_COMPILER hppa-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-hppa)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
