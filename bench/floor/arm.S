# The floor: exit_group(13) and nothing else (EABI system call 248).
	.globl	_start
_start:
	mov	r0, #13
	mov	r7, #248
	svc	#0
	.section .note.GNU-stack,"",%progbits
