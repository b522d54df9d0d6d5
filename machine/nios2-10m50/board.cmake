# nios2-10m50's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an Intel 10M50 Nios II reference design")
# Its kernel: make ARCH=nios2 vmlinux, the ELF image that qemu loads, with
# the compiler built from Debian's sources
# (cmake/compilers/nios2-linux-uclibc.cmake).
set(BOARD_ARCH nios2)
set(BOARD_COMPILER nios2-linux-uclibc)
set(BOARD_IMAGE vmlinux)
set(BOARD_QEMU qemu-system-nios2)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.) Neither ends qemu on this
# board: the kernel's restart jumps to the processor's reset address, which
# qemu never takes for a reset, and the design has no power-off device, so
# after "Machine restart" it spins, and qemu must be stopped once the guest
# has said how it ended, as after a panic.
set(BOARD_END reboot)
