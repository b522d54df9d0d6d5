# The floor: exit_group(13) and nothing else (n64 system call 5205).
	.globl	_start
	.set	noreorder
_start:
	li	$a0, 13
	li	$v0, 5205
	syscall
	.section .note.GNU-stack,"",%progbits
