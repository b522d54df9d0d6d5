// What the C++ run-time does around main, in the order it does it, on
// standard output, which the suite reads from a pipe:
//
//   constructor   a static object is built before main
//   main          main is called, once
//   handler       on main's return, the exit handlers run, the last
//   destructor    registered first: atexit's, then the static object's
//   flushed       then the standard streams are flushed
//
// and the process ends with main's 13. Every line but the last is written
// at once; the last waits in stdout's buffer.
// The C headers: built against exit13's C library (its specs file), a
// program sees that library's headers alone, and none of the C++ library's,
// which wrap the toolchain's C library.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

int mains;

void say(const char *line)
{
	if (write(1, line, strlen(line)) < 0)
		abort();
}

// A destructor is noexcept unless it says otherwise, and one that calls what
// the C library's headers do not declare noexcept would need the C++
// library's exception handling, to end the program should it throw:
// libgcc's unwinder, which Debian built for glibc (it needs
// _dl_find_object), and which links against neither musl nor uClibc-ng.
// exit13 has none of it.
struct Static {
	Static() { say("constructor\n"); }
	~Static() noexcept(false) { say("destructor\n"); }
} built_before_main;

void handler()
{
	say("handler\n");
}

char buffer[BUFSIZ];

} // namespace

int main()
{
	say(++mains == 1 ? "main\n" : "main again\n");
	// Fully buffered, whatever the stream is: only the flush at exit writes it.
	setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
	atexit(handler);
	fputs("flushed\n", stdout);
	return 13;
}
