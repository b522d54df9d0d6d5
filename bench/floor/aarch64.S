# The floor: exit_group(13) and nothing else.
	.globl	_start
_start:
	mov	x0, #13
	mov	x8, #94
	svc	#0
	.section .note.GNU-stack,"",%progbits
