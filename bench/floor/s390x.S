# The floor: exit_group(13) and nothing else.
	.globl	_start
_start:
	lghi	%r2, 13
	svc	248
	.section .note.GNU-stack,"",%progbits
