# The floor: exit_group(13) and nothing else (system call 247).
	.globl	_start
_start:
	moveq	#13, %d1
	move.l	#247, %d0
	trap	#0
	.section .note.GNU-stack,"",%progbits
