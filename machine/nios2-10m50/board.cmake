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
# Neither a restart nor a power-off ends qemu here: the kernel's restart
# jumps to the processor's reset address, which qemu never sees as a reset,
# and the design has no power-off device, where the kernel then spins. In
# init mode the runner stops qemu once the kernel has said how init ended;
# a command's run needs it stopped likewise once the channel has said so.
set(BOARD_END reboot)
