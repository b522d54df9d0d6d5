# The floor: exit_group(13) and nothing else (system call 188).
	.globl	_start
_start:
	mov	13, %o0
	mov	188, %g1
	ta	0x6d
	.section .note.GNU-stack,"",%progbits
