# s390x-ccw's facts, which cmake/records.cmake reads for the build and cmake/generate.cmake.
set(BOARD_DESCRIPTION "an s390-ccw-virtio machine")
# Its kernel: make ARCH=s390 CROSS_COMPILE=s390x-linux-gnu- bzImage, the image that qemu boots.
set(BOARD_ARCH s390)
set(BOARD_COMPILER s390x-linux-gnu)
set(BOARD_IMAGE bzImage)
# qemu, and the Debian packages the board needs beyond the kernel's source.
set(BOARD_QEMU qemu-system-s390x)
set(BOARD_PACKAGES qemu-system-misc)
# How the guest ends: reboot, or poweroff where a restart does not end
# qemu. (Its console and the channel to the runner are named in its qemu
# file, beside the options that make them.)
set(BOARD_END poweroff)
