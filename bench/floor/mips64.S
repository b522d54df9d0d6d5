# The floor: exit_group(13) and nothing else (system call 5205 in n64,
# 6205 in n32).
	.globl	_start
	.set	noreorder
_start:
	li	$a0, 13
#if _MIPS_SIM == _ABIN32
	li	$v0, 6205
#else
	li	$v0, 5205
#endif
	syscall
	.section .note.GNU-stack,"",%progbits
