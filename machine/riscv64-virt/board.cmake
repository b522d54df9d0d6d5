# riscv64-virt: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "a RISC-V virt board")
# Its kernel: make ARCH=riscv CROSS_COMPILE=riscv64-linux-gnu- Image, the image that qemu boots.
set(BOARD_ARCH riscv)
set(BOARD_COMPILER riscv64-linux-gnu)
set(BOARD_IMAGE Image)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-riscv64)
set(BOARD_PACKAGES qemu-system-misc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/hvc0)
set(BOARD_END poweroff)
