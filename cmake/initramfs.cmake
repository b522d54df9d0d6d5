# exit13_initramfs(NAME TARGET): NAME.cpio in this folder of the tree, an
# initramfs for a Linux kernel, in the target `NAME` (built by default).
# What it holds:
#   /dev            the folder
#   /dev/console    the character device 5:1, which the kernel opens for
#                   init's standard streams before it starts it
#   /init           TARGET's executable, byte for byte, the program that the
#                   kernel starts as init
# It is in cpio's newc format, uncompressed, which every kernel that takes
# an initramfs reads. Every entry is owned by root and dated EXIT13_EPOCH,
# so the same executable always gives the same bytes.
# bsdtar writes it from an mtree description. That describes the device
# without making one, which only root could do. It goes through a tar,
# which has no fields for inode and device numbers: bsdtar would take
# /init's from the file system, whatever the description said, and newc
# would keep them.
find_program(EXIT13_BSDTAR bsdtar)
if(NOT EXIT13_BSDTAR)
	message(FATAL_ERROR "bsdtar (Debian's libarchive-tools), which writes the initramfs, is missing. "
		"Install it with: tools/setup --build ${EXIT13_PLATFORM}")
endif()

function(exit13_initramfs name target)
	set(t "uid=0 gid=0 time=${EXIT13_EPOCH}")
	set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
	file(GENERATE OUTPUT ${out}.mtree CONTENT "#mtree
./dev type=dir mode=0755 ${t}
./dev/console type=char device=native,5,1 mode=0600 ${t}
./init type=file mode=0755 ${t} contents=$<TARGET_FILE_NAME:${target}>
")
	# mtree's paths are relative to where bsdtar runs: the executable's
	# folder, whatever characters the tree's path holds.
	add_custom_command(OUTPUT ${name}.cpio
		COMMAND ${EXIT13_BSDTAR} --format ustar -cf ${out}.tar @${out}.mtree
		COMMAND ${EXIT13_BSDTAR} --format newc -cf ${out}.cpio @${out}.tar
		WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
		DEPENDS ${target} ${out}.mtree
		BYPRODUCTS ${name}.tar
		COMMENT "The initramfs ${name}.cpio, whose /init is ${target}"
		VERBATIM)
	add_custom_target(${name} ALL DEPENDS ${name}.cpio)
endfunction()
