# x86-64-microvm's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an x86-64 microvm")
# Its kernel: make ARCH=x86 CROSS_COMPILE=x86_64-linux-gnu- vmlinux, the image that qemu boots.
set(BOARD_ARCH x86)
set(BOARD_COMPILER x86_64-linux-gnu)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-x86_64)
set(BOARD_PACKAGES qemu-system-x86)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END reboot)
