# The floor: exit_group(13) and nothing else (system call 94, the generic
# table's; its number in r11, its argument in r3, and the kernel entered by
# l.sys 1).
	.globl	_start
_start:
	l.ori	r3, r0, 13
	l.ori	r11, r0, 94
	l.sys	1
	.section .note.GNU-stack,"",%progbits
