# microblaze-s3adsp1800's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a PetaLogix Spartan-3A DSP 1800 MicroBlaze board")
# Its kernel: make ARCH=microblaze linux.bin, with the compiler built from
# Debian's sources (cmake/compilers/microblaze-linux-musl.cmake).
set(BOARD_ARCH microblaze)
set(BOARD_COMPILER microblaze-linux-musl)
set(BOARD_IMAGE vmlinux)
set(BOARD_QEMU qemu-system-microblaze)
set(BOARD_PACKAGES qemu-system-misc)
set(BOARD_END reboot)
