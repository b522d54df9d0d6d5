# The floor: exit_group(13) and nothing else (system call 405).
	.globl	_start
_start:
	lda	$16, 13($31)
	lda	$0, 405($31)
	callsys
	.section .note.GNU-stack,"",%progbits
