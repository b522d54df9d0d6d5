/* SPDX-License-Identifier: GPL-2.0 */
/*
 * A one-byte compare-and-exchange made of the architecture's four-byte one,
 * on the aligned word that holds the byte: arch/sh/include/asm/cmpxchg.h
 * calls cmpxchg_emu_u8(ptr, old, new) and takes back the byte's old value.
 *
 * It is a macro, so that it expands where it is used, after the header that
 * the configuration chose has defined __cmpxchg_u32 (whose pointer type
 * differs from one to the other); it includes nothing of the architecture.
 */
#ifndef __LINUX_CMPXCHG_EMU_H
#define __LINUX_CMPXCHG_EMU_H

#include <linux/compiler.h>
#include <linux/types.h>

union __cmpxchg_emu_word {
	u32 word;
	u8 bytes[4];
};

#define cmpxchg_emu_u8(ptr, old, new)						\
({										\
	unsigned long __at = (unsigned long)(ptr);				\
	volatile u32 *__word = (volatile u32 *)(__at & ~3UL);			\
	unsigned int __i = __at & 3;						\
	u8 __old = (u8)(old), __new = (u8)(new);				\
	union __cmpxchg_emu_word __seen, __want;				\
										\
	__seen.word = READ_ONCE(*__word);					\
	for (;;) {								\
		u32 __was;							\
										\
		if (__seen.bytes[__i] != __old)					\
			break;							\
		__want = __seen;						\
		__want.bytes[__i] = __new;					\
		__was = __cmpxchg_u32((volatile void *)__word, __seen.word,	\
				      __want.word);				\
		if (__was == __seen.word)					\
			break;							\
		__seen.word = __was;						\
	}									\
	(unsigned long)__seen.bytes[__i];					\
})

#endif /* __LINUX_CMPXCHG_EMU_H */
