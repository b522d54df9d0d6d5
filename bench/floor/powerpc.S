# The floor: exit_group(13) and nothing else (system call 234).
	.globl	_start
_start:
	li	3, 13
	li	0, 234
	sc
	.section .note.GNU-stack,"",%progbits
