# The floor: exit_group(13) and nothing else (system call 252, too wide
# for an immediate operand).
	.globl	_start
_start:
	mov	#13, r4
	mov.l	1f, r3
	trapa	#0x11
	.align	2
1:	.long	252
	.section .note.GNU-stack,"",%progbits
