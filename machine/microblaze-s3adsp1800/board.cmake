# microblaze-s3adsp1800's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "a PetaLogix Spartan-3A DSP 1800 MicroBlaze board")
# Its kernel: make ARCH=microblaze vmlinux, the ELF that qemu loads, with
# the compiler built from Debian's sources
# (cmake/compilers/microblaze-linux-musl.cmake): Debian ships none.
set(BOARD_ARCH microblaze)
set(BOARD_COMPILER microblaze-linux-musl)
set(BOARD_IMAGE vmlinux)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-microblaze)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. Neither ends it here: the board has no reset device, so the
# kernel's restart says "Reboot failed -- System halted" and spins. The
# runner stops qemu once the channel has said its last frame, as it does
# for every board. (Its console and the channel to the runner are named in
# its qemu file, beside the options that make them.)
set(BOARD_END reboot)
