# The floor: exit_group(13) and nothing else (system call 234). ELFv1: the
# entry point is a function descriptor, the code's address and its TOC.
	.section .opd, "aw"
	.align	3
	.globl	_start
_start:
	.quad	.L_start, .TOC.@tocbase, 0
	.text
.L_start:
	li	3, 13
	li	0, 234
	sc
	.section .note.GNU-stack,"",%progbits
