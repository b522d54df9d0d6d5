# The floor: exit_group(13) and nothing else (system call 94, the generic
# table's; its number in r2, its argument in r4, and the kernel entered by
# trap).
	.globl	_start
_start:
	movi	r4, 13
	movi	r2, 94
	trap
	.section .note.GNU-stack,"",%progbits
