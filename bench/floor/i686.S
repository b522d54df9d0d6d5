# The floor: exit_group(13) and nothing else.
	.globl	_start
_start:
	mov	$252, %eax
	mov	$13, %ebx
	int	$0x80
	.section .note.GNU-stack,"",%progbits
