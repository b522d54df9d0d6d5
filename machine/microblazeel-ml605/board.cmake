# microblazeel-ml605's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a little-endian PetaLogix ML605 MicroBlaze board")
# Its kernel: make ARCH=microblaze vmlinux, the image that qemu boots, with
# the compiler built from Debian's sources
# (cmake/compilers/microblazeel-linux-musl.cmake), little-endian as the
# kernel is.
set(BOARD_ARCH microblaze)
set(BOARD_COMPILER microblazeel-linux-musl)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-microblazeel)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.) Neither ends qemu on this
# board: MicroBlaze's kernel knows no way to reset it or to turn it off,
# and after "Reboot failed -- System halted" it spins, so qemu must be
# stopped once the guest has said how it ended, as after a panic.
set(BOARD_END reboot)
