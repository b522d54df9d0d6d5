# The host's record: the computer that builds, with its own compiler, no
# emulator and no machine of its own (its preset, host, has no toolchain
# file). Its Debian architecture is its own (dpkg --print-architecture);
# what follows names the one that hosts have been, amd64, for the image,
# whose other platforms' code it runs under their emulators.
set(EXIT13_DESCRIPTION "The host, with its own compiler")
set(EXIT13_DEBIAN_ARCH amd64)
set(EXIT13_RPM_ARCH x86_64)
set(EXIT13_QEMU qemu-x86_64)
set(EXIT13_OCI_PLATFORM linux/amd64)
set(EXIT13_SYSCALLS arch_prctl set_tid_address exit_group)
