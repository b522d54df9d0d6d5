# The floor: exit_group(13) and nothing else (system call 188, through
# 32-bit SPARC's own trap, not sparc64's 0x6d).
	.globl	_start
_start:
	mov	13, %o0
	mov	188, %g1
	ta	0x10
	.section .note.GNU-stack,"",%progbits
