# The floor: exit_group(13) and nothing else.
	.globl	_start
_start:
	mov	$231, %eax
	mov	$13, %edi
	syscall
	.section .note.GNU-stack,"",%progbits
