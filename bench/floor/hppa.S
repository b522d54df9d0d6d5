# The floor: exit_group(13) and nothing else (system call 222, the number
# set in the branch's delay slot).
	.globl	_start
_start:
	ldi	13, %r26
	ble	0x100(%sr2, %r0)
	ldi	222, %r20
	.section .note.GNU-stack,"",%progbits
