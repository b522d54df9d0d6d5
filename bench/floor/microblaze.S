# The floor: exit_group(13) and nothing else (system call 252; its number
# in r12, its argument in r5, and the kernel entered by brki r14, 0x8).
	.globl	_start
_start:
	addik	r5, r0, 13
	addik	r12, r0, 252
	brki	r14, 0x8
	.section .note.GNU-stack,"",%progbits
