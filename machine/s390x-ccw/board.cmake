# s390x-ccw: what machine/CMakeLists.txt, machine/kernel and tools/setup read of it.
set(BOARD_DESCRIPTION "an s390-ccw-virtio machine")
# Its kernel: make ARCH=s390 CROSS_COMPILE=s390x-linux-gnu- bzImage, the image that qemu boots.
set(BOARD_ARCH s390)
set(BOARD_COMPILER s390x-linux-gnu)
set(BOARD_IMAGE bzImage)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-s390x)
set(BOARD_PACKAGES qemu-system-misc)
# Its console, the channel to the runner (never the console) and how the
# guest ends (reboot, or poweroff where a restart does not end qemu).
set(BOARD_CONSOLE ttyS0)
set(BOARD_CHANNEL /dev/ttysclp0)
set(BOARD_END poweroff)
