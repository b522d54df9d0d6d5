# or1k-virt's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an OpenRISC virt board")
# Its kernel: make ARCH=openrisc vmlinux, the ELF image that qemu loads, with
# the compiler built from Debian's sources (cmake/compilers/or1k-linux-musl.cmake).
set(BOARD_ARCH openrisc)
set(BOARD_COMPILER or1k-linux-musl)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-or1k)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
