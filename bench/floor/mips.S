# The floor: exit_group(13) and nothing else (o32 system call 4246).
	.globl	_start
	.set	noreorder
_start:
	li	$a0, 13
	li	$v0, 4246
	syscall
	.section .note.GNU-stack,"",%progbits
