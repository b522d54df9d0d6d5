# amd64: an architecture that only ever builds here, as the host (its
# preset is host, with the host's own compiler): no toolchain file, no
# emulator of its own to be tested under, no machine. Its tree releases it,
# and its facts are a platform's (cmake/toolchains/linux-cross.cmake says
# what each means); cmake/host.cmake takes them on an amd64 host.
set(EXIT13_DESCRIPTION "64-bit x86")
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(EXIT13_TRIPLET x86_64-linux-gnu)
set(EXIT13_QEMU qemu-x86_64)
set(EXIT13_DEBIAN_ARCH amd64)
set(EXIT13_RPM_ARCH x86_64)
set(EXIT13_OCI_PLATFORM linux/amd64)
set(EXIT13_SYSCALLS arch_prctl set_tid_address exit_group)
# Its initramfs is booted on the x86-64 board's kernel, which the i386
# platform's machine boots.
set(EXIT13_INIT_BOARD x86-64-microvm)
