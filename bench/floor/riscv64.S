# The floor: exit_group(13) and nothing else.
	.globl	_start
_start:
	li	a0, 13
	li	a7, 94
	ecall
	.section .note.GNU-stack,"",%progbits
